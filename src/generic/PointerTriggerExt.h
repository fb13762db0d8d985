#pragma once
// Adding a callback to an element's pointer-event trigger list.
#include <cstdint>
#include <vector>

#include "platform/PointerEvents.h"

namespace Brisolen {

class PointerTriggerExt {
public:
    using Entries = std::vector<Platform::PointerEventTrigger::Entry>;

    // Finds the first entry of type; if there is one, the callback known by key is removed from
    // it and added again at the end (never twice); otherwise a new entry holding the callback is
    // appended. key identifies the callback (for example the listening object's address); a
    // null key is never matched, so such callbacks are simply added.
    static void AddPointerTriggerListener(Entries& triggers, Platform::PointerEventType type,
                                          Platform::PointerCallbacks::Fn callback, const void* key);
    static void AddPointerTriggerListener(Platform::PointerEventTrigger* trigger, Platform::PointerEventType type,
                                          Platform::PointerCallbacks::Fn callback, const void* key) {
        AddPointerTriggerListener(trigger->triggers, type, std::move(callback), key);
    }
};

}  // namespace Brisolen
