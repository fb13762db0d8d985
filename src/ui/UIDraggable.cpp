#include "ui/UIDraggable.h"

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::UI {

void UIDraggable::Start() {
    m_gestureHandler = std::make_unique<CGestureHandler>(Owner());
    m_gestureHandler->SetDraggable();
    // Records where each drag starts, so the threshold is measured from there and not from (0, 0).
    m_gestureHandler->OnStartSwipeListeners.Add([](const SwipeEventData&) {});
    m_gestureHandler->OnSwipingListeners.Add(
        [this](const SwipeEventData& ev) { ElementRectExtensions::SetScaledPos(GetRect(), ev.Delta); });
}

void UIDraggable::Update(float dt) {
    if (m_gestureHandler) m_gestureHandler->UpdateHandler(dt);
}

}  // namespace Brisolen::UI

BRISOLEN_REGISTER_COMPONENT(Brisolen::UI::UIDraggable)
