#include "ui/CGestureHandler.h"

#include <cassert>

#include "generic/PointerTriggerExt.h"
#include "platform/SceneObject.h"

namespace Brisolen::UI {

using Platform::PointerEventData;
using Platform::PointerEventType;

CGestureHandler::CGestureHandler(Platform::SceneObject* go) : m_link(std::make_shared<Link>(Link{this})) {
    assert(go && "CGestureHandler needs the scene object of its element");
    m_eventTrigger = go->GetComponent<Platform::PointerEventTrigger>();
    if (!m_eventTrigger) m_eventTrigger = go->AddComponent<Platform::PointerEventTrigger>();
}

CGestureHandler::~CGestureHandler() { m_link->handler = nullptr; }

void CGestureHandler::Register(PointerEventType type, Reaction reaction) {
    std::weak_ptr<Link> weak = m_link;
    // One key per handler is enough: a handler registers at most one reaction per event kind.
    PointerTriggerExt::AddPointerTriggerListener(
        m_eventTrigger, type,
        [weak, reaction](const PointerEventData& data) {
            if (auto link = weak.lock(); link && link->handler) (link->handler->*reaction)(data);
        },
        m_link.get());
}

void CGestureHandler::SetTappable() { Register(PointerEventType::PointerClick, &CGestureHandler::OnClick); }

void CGestureHandler::SetDraggable() {
    Register(PointerEventType::BeginDrag, &CGestureHandler::OnBeginDrag);
    Register(PointerEventType::Drag, &CGestureHandler::OnDrag);
    Register(PointerEventType::EndDrag, &CGestureHandler::OnEndDrag);
}

void CGestureHandler::SetPressable() {
    Register(PointerEventType::PointerUp, &CGestureHandler::OnPointerUp);
    Register(PointerEventType::PointerDown, &CGestureHandler::OnPointerDown);
}

void CGestureHandler::UpdateHandler(float dt) {
    if (!m_onDown) return;
    m_pressTime += dt;
    OnPressingListeners(dt);
}

void CGestureHandler::OnClick(const PointerEventData& data) {
    if (m_isSwiping) return;
    OnTapListeners(data.position);
}

void CGestureHandler::OnBeginDrag(const PointerEventData& data) {
    // Without a start listener the start position is not recorded: it stays at (0, 0) after
    // any completed drag, and the threshold is then measured from there.
    if (OnStartSwipeListeners.Empty()) return;
    m_beginSwipePos = data.position;
    OnStartSwipeListeners(SwipeEventData(data.delta, data.position));
}

void CGestureHandler::OnDrag(const PointerEventData& data) {
    if (OnSwipingListeners.Empty()) return;
    // Steps within the threshold are not reported (a wobbly tap must not drag), but the first
    // step beyond it carries the whole movement since the press: the dragged element catches
    // up with the finger and stays under it from then on.
    if (Platform::Vector2::Distance(m_beginSwipePos, data.position) <= m_swipDistanceTreshold) return;
    const Platform::Vector2 delta = m_isSwiping ? data.delta : data.position - data.pressPosition;
    m_isSwiping = true;
    OnSwipingListeners(SwipeEventData(delta, data.position));
}

void CGestureHandler::OnEndDrag(const PointerEventData& data) {
    if (!OnEndSwipeListeners.Empty()) OnEndSwipeListeners(SwipeEventData(data.delta, data.position));
    m_isSwiping = false;
    m_beginSwipePos = {0.f, 0.f};
}

void CGestureHandler::OnPointerDown(const PointerEventData&) {
    m_onDown = true;
    OnStartPressListeners();
}

void CGestureHandler::OnPointerUp(const PointerEventData&) {
    m_onDown = false;
    if (OnEndPressListeners.Empty()) return;
    OnEndPressListeners(m_pressTime);
    m_pressTime = 0.f;
}

}  // namespace Brisolen::UI
