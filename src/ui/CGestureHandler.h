#pragma once
// Turns the platform's pointer events on one element into the three gestures the system reacts
// to: a tap, a swipe (a drag, reported once it has travelled more than 20 pixels from where the
// drag started; the first swipe event carries the whole movement since the press, later ones
// the step since the previous event) and a press (pointer down to pointer up, with the time
// held).
//
// The handler does no hit testing: the platform decides which element's trigger list receives
// the pointer. Gestures stay off until a switch (SetTappable, SetDraggable, SetPressable)
// registers the handler's reactions with the element's trigger list; a switch called twice
// registers nothing twice. Tap, swipe and press are independent: one touch can give all three.
//
// The owner creates the handler on its element, adds callbacks to the listener lists it needs
// (they run in the order added) and calls UpdateHandler(dt) once a frame; press time only
// advances there. Nothing runs by itself.
//
// Release order of the platform: pointer up, then click, then drag end. So the click of a
// release that ends a swipe is no tap, and the end press comes before the end swipe.
#include <memory>

#include "platform/Math.h"
#include "platform/PointerEvents.h"
#include "ui/GestureListeners.h"

namespace Platform {
class SceneObject;
}

namespace Brisolen::UI {

class CGestureHandler {
public:
    // Distance in screen pixels from the drag's start that a drag must exceed (strictly) to
    // count as a swipe. The platform starts the drag itself only after 10 pixels from the press.
    static constexpr float m_swipDistanceTreshold = 20.f;

    // Takes the object's pointer-event trigger list, adding one when the object has none.
    explicit CGestureHandler(Platform::SceneObject* go);
    ~CGestureHandler();
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    // Click reaction: OnTapListeners, unless a swipe is in progress.
    void SetTappable();
    // Drag start, drag and drag end reactions: the swipe listeners.
    void SetDraggable();
    // Pointer down and pointer up reactions: the press listeners.
    void SetPressable();

    // Once a frame, by the owner: while the pointer is down, counts the press time and calls
    // OnPressingListeners with dt (seconds).
    void UpdateHandler(float dt);

    Platform::PointerEventTrigger* EventTrigger() const { return m_eventTrigger; }

    OnTap OnTapListeners;
    OnStartSwipe OnStartSwipeListeners;
    OnSwiping OnSwipingListeners;
    OnEndSwipe OnEndSwipeListeners;
    OnStartPress OnStartPressListeners;
    OnPressing OnPressingListeners;
    OnEndPress OnEndPressListeners;

private:
    using Reaction = void (CGestureHandler::*)(const Platform::PointerEventData&);
    void Register(Platform::PointerEventType type, Reaction reaction);

    void OnClick(const Platform::PointerEventData& data);
    void OnBeginDrag(const Platform::PointerEventData& data);
    void OnDrag(const Platform::PointerEventData& data);
    void OnEndDrag(const Platform::PointerEventData& data);
    void OnPointerDown(const Platform::PointerEventData& data);
    void OnPointerUp(const Platform::PointerEventData& data);

    // Registered callbacks reach the handler through this; it is cleared when the handler
    // goes, so a trigger list that outlives its handler calls nothing. Its address is also the
    // key under which the handler's callbacks are found again in the trigger list.
    struct Link {
        CGestureHandler* handler;
    };
    std::shared_ptr<Link> m_link;

    Platform::PointerEventTrigger* m_eventTrigger = nullptr;
    bool m_isSwiping = false;                     // a drag has passed the threshold and not yet ended
    bool m_onDown = false;                        // the pointer is down on the element
    float m_pressTime = 0.f;                      // seconds held in the current press
    Platform::Vector2 m_beginSwipePos{0.f, 0.f};  // pointer position where the current drag started
};

}  // namespace Brisolen::UI
