/*
 * Turns the raw down, move and up calls of one pointer into press, click and drag events. Down
 * picks the trigger under the pointer, and later events go to that same trigger wherever the
 * pointer moves, until Up or Cancel ends the press or Forget drops the target.
 */
#include "platform/PointerEvents.h"

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace Platform {

const EnumInfo& EnumInfoOf(PointerEventType) {
    static const EnumInfo info{
        "PointerEventType",
        {{"PointerDown", 0}, {"PointerUp", 1}, {"PointerClick", 2}, {"BeginDrag", 3}, {"Drag", 4}, {"EndDrag", 5}}};
    return info;
}

void PointerCallbacks::Add(Fn fn, std::uintptr_t key) {
    const auto token = m_delegate.Add(std::move(fn));
    m_keys.emplace_back(key, token);
}

// Several callbacks may share a key, so the scan goes on after a match; the delegate and m_keys
// are kept in step.
void PointerCallbacks::RemoveKey(std::uintptr_t key) {
    if (key == 0) return;
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (it->first == key) {
            m_delegate.Remove(it->second);
            it = m_keys.erase(it);
        } else {
            ++it;
        }
    }
}

bool PointerCallbacks::HasKey(std::uintptr_t key) const {
    return key != 0 && std::any_of(m_keys.begin(), m_keys.end(), [key](auto& k) { return k.first == key; });
}

void PointerEventTrigger::Dispatch(PointerEventType type, const PointerEventData& data) {
    // Entries may be added while callbacks run; index so growth is safe.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
}

PointerEventTrigger* PointerEventSystem::TargetAt(Vector2 screen) {
    World* w = World::Current();
    if (!w) return nullptr;
    Graphic* g = HitTestGraphic(*w, screen);
    // Climbs from the hit element to the nearest enabled trigger, so a label on a button leads to
    // the button's trigger; disabled ones are passed over.
    for (SceneObject* o = g ? g->Owner() : nullptr; o; o = o->Parent())
        if (auto* t = o->GetComponent<PointerEventTrigger>(); t && t->enabled) return t;
    return nullptr;
}

void PointerEventSystem::Send(PointerEventType type, PointerEventData& data) {
    // Checked for each event, because a callback of the previous one may have led to Forget or
    // Cancel.
    if (!m_target) return;
    data.target = m_target;
    m_target->Dispatch(type, data);
}

void PointerEventSystem::Down(Vector2 screen) {
    // A second press without a release first ends the old one, so its target still gets PointerUp.
    if (m_pressed) Up(m_position);
    m_pressed = true;
    m_dragging = false;
    m_pressPosition = screen;
    m_position = screen;
    m_target = TargetAt(screen);
    PointerEventData d{screen, {0, 0}, screen, false, nullptr};
    Send(PointerEventType::PointerDown, d);
}

void PointerEventSystem::Move(Vector2 screen) {
    const Vector2 delta = screen - m_position;
    // Kept up to date without a press too, so that the next delta starts from the right place.
    m_position = screen;
    if (!m_pressed) return;
    if (delta.x == 0.f && delta.y == 0.f) return;
    PointerEventData d{screen, delta, m_pressPosition, m_dragging, nullptr};
    if (!m_dragging) {
        // After a press at (0,0), a move to (6,8) is exactly 10 away and sends nothing; going on
        // to (7,8) sends BeginDrag and then Drag, both with delta (1,0).
        if (Vector2::Distance(screen, m_pressPosition) <= kDragThreshold) return;
        m_dragging = true;
        d.dragging = true;
        Send(PointerEventType::BeginDrag, d);
    }
    Send(PointerEventType::Drag, d);
}

void PointerEventSystem::Up(Vector2 screen) {
    if (!m_pressed) return;
    // The last stretch counts as movement and may itself begin a drag.
    if (!(screen == m_position)) Move(screen);
    PointerEventData d{screen, {0, 0}, m_pressPosition, m_dragging, nullptr};
    PointerEventTrigger* pressed = m_target;
    const bool wasDragging = m_dragging;
    Send(PointerEventType::PointerUp, d);
    // A drag doesn't rule out a click: releasing over the pressed trigger sends PointerUp,
    // PointerClick, then EndDrag.
    if (pressed && m_target == pressed && TargetAt(screen) == pressed) Send(PointerEventType::PointerClick, d);
    if (wasDragging) Send(PointerEventType::EndDrag, d);
    m_pressed = false;
    m_dragging = false;
    m_target = nullptr;
}

void PointerEventSystem::Cancel() {
    m_pressed = false;
    m_dragging = false;
    m_target = nullptr;
}

void PointerEventSystem::Forget(PointerEventTrigger* t) {
    if (m_target == t) m_target = nullptr;
}

}  // namespace Platform
