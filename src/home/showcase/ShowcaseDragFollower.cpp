/*
 * Moves its element with the pointer through two callbacks that Awake adds to the object's
 * PointerEventTrigger, which it creates if there is none. BeginDrag may bring the element to the
 * front, and each Drag adds its own step to the position, so no start point is kept between
 * events.
 */
#include "home/showcase/ShowcaseDragFollower.h"

#include <cstdint>

#include "platform/ElementRect.h"
#include "platform/PointerEvents.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Tanglepod::Nestwick {

using Platform::PointerEventData;
using Platform::PointerEventTrigger;
using Platform::PointerEventType;

namespace {
// The first entry of a kind on the trigger, appended when there is none.
Platform::PointerCallbacks& EntryOf(PointerEventTrigger& trigger, PointerEventType kind) {
    for (auto& e : trigger.triggers)
        if (e.eventID == kind) return e.callback;
    // The returned reference points into this vector, and a later push_back can invalidate it, so
    // callers use it at once.
    trigger.triggers.push_back({kind, {}});
    return trigger.triggers.back().callback;
}
}  // namespace

void ShowcaseDragFollower::Awake() {
    Platform::SceneObject* obj = Owner();
    auto* trigger = obj->GetComponent<PointerEventTrigger>();
    if (!trigger) trigger = obj->AddComponent<PointerEventTrigger>();
    const auto key = reinterpret_cast<std::uintptr_t>(this);
    EntryOf(*trigger, PointerEventType::BeginDrag)
        .Add(
            [this](const PointerEventData&) {
                // Both flags are read when the event comes, so changing them after Awake takes
                // effect.
                if (m_bringToFront && enabled) GetRect()->SetAsLastSibling();
            },
            key);
    EntryOf(*trigger, PointerEventType::Drag)
        .Add(
            [this](const PointerEventData& d) {
                if (!enabled) return;
                Platform::ElementRect* r = GetRect();
                // An element at (100, 50) with a delta of (5, -2) moves to (105, 48).
                r->SetWorldPosition(r->WorldPosition() + d.delta);
            },
            key);
}

}  // namespace Tanglepod::Nestwick

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::ShowcaseDragFollower)
