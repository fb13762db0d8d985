#include "ui/UIScrollable.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "generic/ElementRectExtensions.h"
#include "generic/MathExtensions.h"
#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::UI {

namespace {
// Equal but for float rounding (relative to the values' size).
bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.f);
}
}  // namespace

void UIScrollable::VisitFields(Platform::FieldVisitor& v) {
    v("m_reference", m_reference, "the rect that bounds the strip");
}

void UIScrollable::Start() {
    m_rect = GetRect();
    m_root = ElementRectExtensions::RootOf(m_rect);
    if (!m_reference) {
        Platform::ReportDesignerError(*this, "m_reference", "is not set; the strip does not scroll",
                                      "point it at the rect that bounds the strip");
        return;
    }
    m_swipeHandler = std::make_unique<CGestureHandler>(Owner());
    m_swipeHandler->SetDraggable();
    // A start listener is needed even with nothing to do: it makes the handler record where
    // the drag started, from which the swipe threshold is measured. There is no glide to forget.
    m_swipeHandler->OnStartSwipeListeners.Add([](const SwipeEventData&) {});
    m_swipeHandler->OnSwipingListeners.Add([this](const SwipeEventData& ev) { OnSwiping(ev); });
    m_swipeHandler->OnEndSwipeListeners.Add([](const SwipeEventData&) {});
}

void UIScrollable::Update(float dt) {
    if (!m_swipeHandler) return;
    UpdateLimits();
    m_swipeHandler->UpdateHandler(dt);
}

void UIScrollable::UpdateLimits() {
    const float width = ElementRectExtensions::Width(m_root);
    if (Approximately(width, m_rootWidth)) return;
    m_rootWidth = width;
    const float half = std::fabs(ElementRectExtensions::Width(m_reference) - m_rootWidth) * 0.5f;
    const float refX = ElementRectExtensions::X(m_reference);
    m_left = half - refX;
    m_right = half + refX;
    ElementRectExtensions::SetX(m_rect, m_left);
}

void UIScrollable::OnSwiping(const SwipeEventData& ev) {
    // Only horizontal movement is used.
    m_delta = ElementRectExtensions::GetScaledPos(m_rect, ev.Delta);
    const float x = ElementRectExtensions::X(m_rect) + m_delta.x;
    ElementRectExtensions::SetX(m_rect, MathExtensions::Clamp(x, -m_right, m_left));
}

}  // namespace Brisolen::UI

BRISOLEN_REGISTER_COMPONENT(Brisolen::UI::UIScrollable)
