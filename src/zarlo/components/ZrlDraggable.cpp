/*
 * Turns swipe gestures into movement of the owner's root rect. Initialisation hooks three handlers
 * to the gesture source; the start handler sets m_hasDragged, and the other two do nothing without
 * it, so a refused start silences the whole gesture. Each move is applied first and then corrected
 * by the limits, and the end handler hands the object to the game controller before freeing it.
 */
#include "zarlo/components/ZrlDraggable.h"

#include <cmath>

#include "audio/SfxManager.h"
#include "generic/ElementRectExtensions.h"
#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "ui/CGestureHandler.h"
#include "zarlo/components/SfxLookup.h"
#include "zarlo/components/ZrlTouchAnswer.h"
#include "zarlo/controllers/IGameController.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlDraggable)

using Ext = ElementRectExtensions;

void ZrlDraggable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    m_sfxManager = FindSfxManager(sceneStarter);
    m_dragTarget = Owner()->RootRect();
    // A touch answer beside it sounds at the press and the release: the drag's own sounds
    // would only repeat them a moment later.
    m_touchAnswered = Platform::Component::Owner()->GetComponent<ZrlTouchAnswer>() != nullptr;
    // Only reported: OnSwiping tests m_border again, so the drag then runs without a border.
    if (m_isUsingBorder && !m_border)
        Platform::ReportDesignerError(*this, "m_border", "is not set but m_isUsingBorder is",
                                      "point m_border at the rect the drag stays inside, or turn m_isUsingBorder off");

    Owner()->InitGestureHandler();
    UI::CGestureHandler* gestures = Owner()->Gestures();
    gestures->SetDraggable();
    // The handlers are virtual, so a subclass's override is reached through these same listeners
    // and need not register its own.
    gestures->OnStartSwipeListeners.Add([this](const UI::SwipeEventData& ev) { OnStartSwipe(ev); });
    gestures->OnSwipingListeners.Add([this](const UI::SwipeEventData& ev) { OnSwiping(ev); });
    gestures->OnEndSwipeListeners.Add([this](const UI::SwipeEventData& ev) { OnEndSwipe(ev); });
}

void ZrlDraggable::PlaySfx(const Audio::SfxData& sfx) const {
    if (m_sfxManager) m_sfxManager->PlaySound(sfx);
}

void ZrlDraggable::OnStartSwipe(const UI::SwipeEventData&) {
    ZrlObject* owner = Owner();
    if (!IsActive() || owner->IsInAction) return;
    m_gameController->BeginComponentInteraction(owner);
    if (m_hasBeginEv) BroadcastEvent(m_beginEv);
    if (!m_parentRemains) {
        if (Platform::ElementRect* root = m_gameController->MainRoot()) m_dragTarget->SetParent(root, true);
        owner->SetParent(nullptr);
    }
    // Must follow the change of parent: sibling order counts within the current parent, so done
    // earlier it would not bring the object to the front of the main root.
    if (!m_siblingRemains) m_dragTarget->SetAsLastSibling();
    owner->IsInAction = true;
    m_hasDragged = true;
    if (!m_touchAnswered) PlaySfx(m_beginDragSfx);
}

void ZrlDraggable::OnSwiping(const UI::SwipeEventData& ev) {
    if (!m_hasDragged) return;
    Ext::SetScaledPos(m_dragTarget, {ev.Delta.x, m_onlyHorizontalMove ? 0.f : ev.Delta.y});
    if (m_isUsingBorder && m_border) CheckOutOfBorder();
    if (m_innerLimitArea) CheckInnerLimit();
}

// Both positions are compared as they stand, with no conversion between parent spaces. With a
// border centred at 0 of half width 100 and an object of half width 20 at x = 90, the right edge
// is at 110, so x becomes 80.
void ZrlDraggable::CheckOutOfBorder() {
    const float x = Ext::X(m_dragTarget), y = Ext::Y(m_dragTarget);
    const float hw = Ext::HalfWidth(m_dragTarget), hh = Ext::HalfHeight(m_dragTarget);
    const float bx = Ext::X(m_border), by = Ext::Y(m_border);
    const float bhw = Ext::HalfWidth(m_border), bhh = Ext::HalfHeight(m_border);
    if (x + hw > bx + bhw) Ext::SetX(m_dragTarget, bx + bhw - hw);
    else if (x - hw < bx - bhw) Ext::SetX(m_dragTarget, bx - bhw + hw);
    else if (y + hh > by + bhh) Ext::SetY(m_dragTarget, by + bhh - hh);
    else if (y - hh < by - bhh) Ext::SetY(m_dragTarget, by - bhh + hh);
}

// With half widths 50 for the area and 80 for the object at x = 40, the left edge is at -40, so x
// drops by 10 to 30. An object smaller than the area cannot cover both sides; the later checks,
// right and bottom, then win.
void ZrlDraggable::CheckInnerLimit() {
    const float iw = Ext::HalfWidth(m_innerLimitArea), ih = Ext::HalfHeight(m_innerLimitArea);
    const float hw = Ext::HalfWidth(m_dragTarget), hh = Ext::HalfHeight(m_dragTarget);
    float x = Ext::X(m_dragTarget), y = Ext::Y(m_dragTarget);
    if (x - hw > -iw) x -= std::abs(x - hw + iw);
    if (y + hh < ih) y += std::abs(y + hh - ih);
    if (x + hw < iw) x += std::abs(x + hw - iw);
    if (y - hh > -ih) y -= std::abs(y - hh + ih);
    Ext::SetPos(m_dragTarget, Platform::Vector2{x, y});
}

void ZrlDraggable::OnEndSwipe(const UI::SwipeEventData&) {
    if (!m_hasDragged) return;
    ZrlObject* owner = Owner();
    m_gameController->ProcessComponentInteraction(owner);
    m_hasDragged = false;
    if (!m_touchAnswered) PlaySfx(m_endDragSfx);
    // Asked after the controller has processed the drop; an object on its way back stays busy, so
    // it cannot be dragged again yet. The end event goes out last, when this state is already set.
    owner->IsInAction = m_gameController->IsGoingBack(owner);
    if (m_hasEndEv) BroadcastEvent(m_endEv);
}

}  // namespace Brisolen::Zarlo
