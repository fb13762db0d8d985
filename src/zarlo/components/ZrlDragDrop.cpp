#include "zarlo/components/ZrlDragDrop.h"

#include "generic/ElementRectExtensions.h"
#include "generic/RectExt.h"
#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenMove.h"
#include "zarlo/controllers/IGameController.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlDragDrop)

ZrlDragDrop::ZrlDragDrop() = default;
ZrlDragDrop::~ZrlDragDrop() = default;

void ZrlDragDrop::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlDraggable::InitComponent(sceneStarter, gameController);
    if (!m_dropTarget)
        Platform::ReportDesignerError(*this, "m_dropTarget", "is not set",
                                      "point it at the rect where the thing may be dropped");
    m_originParent = Owner()->Parent();
    m_originPos = ElementRectExtensions::Pos(Owner()->RootRect());
    m_originRectParent = Owner()->RootRect()->ParentRect();
}

void ZrlDragDrop::OnEndSwipe(const UI::SwipeEventData& ev) {
    const bool dragged = m_hasDragged;
    ZrlDraggable::OnEndSwipe(ev);
    if (!dragged) return;
    ZrlObject* owner = Owner();
    if (m_gameController->IsGoingBack(owner)) return;  // dropped on a room button: the room takes it back
    if (m_dropTarget && RectExt::Intersects(ElementRectExtensions::RectAgainstRoot(owner->RootRect()),
                                            ElementRectExtensions::RectAgainstRoot(m_dropTarget))) {
        if (m_hasSuccessDropEv) BroadcastEvent(m_successDropEv);
        if (m_ownPlaceOnTarget) GlideToOrigin();
        return;
    }
    GlideToOrigin();
}

void ZrlDragDrop::GlideToOrigin() {
    ZrlObject* owner = Owner();
    if (m_originParent) owner->SetParent(m_originParent);
    // Back into the element it started in (the origin parent's own rect, or an element inside
    // it, or a plain group when it had no parent object), at the same place on screen: the
    // glide's end, m_originPos, is a position in that element's space.
    Platform::ElementRect* home = m_originRectParent ? m_originRectParent
                                  : m_originParent   ? m_originParent->RootRect()
                                                     : nullptr;
    if (home && owner->RootRect()->ParentRect() != home) owner->RootRect()->SetParent(home, true);
    auto tween = std::make_unique<Tween::CTweenMove>(owner->RootRect()->Owner(), m_originPos, m_snapBackDuration,
                                                     Tween::Easing::Linear, Tween::TargetType::ElementRect);
    tween->Play();
    m_snapBackTween = std::move(tween);
    owner->IsInAction = true;
}

void ZrlDragDrop::UpdateComponent(float dt) {
    if (!m_snapBackTween) return;
    if (m_snapBackTween->UpdateTween(dt)) return;
    m_snapBackTween.reset();
    Owner()->IsInAction = false;
}

bool ZrlDragDrop::Settle() {
    if (!m_snapBackTween) return false;
    m_snapBackTween->FastForward();
    // A step of zero seconds sends the finished tween through the normal ending, so the reset and
    // the release stay in one place.
    UpdateComponent(0.f);
    return true;
}

}  // namespace Brisolen::Zarlo
