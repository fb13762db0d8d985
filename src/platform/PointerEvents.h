#pragma once
// Pointer input: one pointer (mouse, or the first touch), events aimed at trigger lists.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Delegate.h"
#include "platform/Math.h"

namespace Platform {

enum class PointerEventType { PointerDown = 0, PointerUp = 1, PointerClick = 2, BeginDrag = 3, Drag = 4, EndDrag = 5 };
const EnumInfo& EnumInfoOf(PointerEventType);

class PointerEventTrigger;

struct PointerEventData {
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the pointer went down
    bool dragging = false;
    PointerEventTrigger* target = nullptr;
};

// Callbacks of one trigger entry. Keyed callbacks can be found again by their key (the helper
// that adds a listener moves an existing one to the end instead of adding it twice).
class PointerCallbacks {
public:
    using Fn = std::function<void(const PointerEventData&)>;
    void Add(Fn fn, std::uintptr_t key = 0);
    // Removes every callback added with key (key 0 is never matched).
    void RemoveKey(std::uintptr_t key);
    bool HasKey(std::uintptr_t key) const;
    std::size_t Count() const { return m_keys.size(); }
    void Invoke(const PointerEventData& data) const { m_delegate(data); }

private:
    Delegate<const PointerEventData&> m_delegate;
    std::vector<std::pair<std::uintptr_t, Delegate<const PointerEventData&>::Token>> m_keys;
};

// An ordered list of (event kind, callbacks). A trigger receives every kind aimed at it, also
// kinds it has no entry for (they stop there).
class PointerEventTrigger final : public Component {
    BRISOLEN_COMPONENT(PointerEventTrigger)
public:
    struct Entry {
        PointerEventType eventID;
        PointerCallbacks callback;
    };
    std::vector<Entry> triggers;

    // Runs the callbacks of every entry of that kind, in list order.
    void Dispatch(PointerEventType type, const PointerEventData& data);
};

// Routes the pointer to triggers: hit test, press, 10-pixel drag start, release order.
class PointerEventSystem {
public:
    // Pixels of movement from the press position beyond which a drag begins.
    static constexpr float kDragThreshold = 10.f;

    void Down(Vector2 screen);
    void Move(Vector2 screen);
    void Up(Vector2 screen);
    // Drops the current press without events (the pressed object went away).
    void Cancel();

    bool IsPressed() const { return m_pressed; }
    bool IsDragging() const { return m_dragging; }
    Vector2 Position() const { return m_position; }
    PointerEventTrigger* PressedTarget() const { return m_target; }

    // The topmost hit element's trigger target for a screen point, or none.
    PointerEventTrigger* TargetAt(Vector2 screen);
    // Forgets a trigger that is being destroyed.
    void Forget(PointerEventTrigger* t);

private:
    void Send(PointerEventType type, PointerEventData& data);
    bool m_pressed = false;
    bool m_dragging = false;
    Vector2 m_position;
    Vector2 m_pressPosition;
    PointerEventTrigger* m_target = nullptr;
};

}  // namespace Platform
