/*
 * Registers a keyed callback in the first trigger entry of the wanted event type, or in a newly
 * appended entry when none matches.
 */
#include "generic/PointerTriggerExt.h"

namespace Brisolen {

void PointerTriggerExt::AddPointerTriggerListener(Entries& triggers, Platform::PointerEventType type,
                                                  Platform::PointerCallbacks::Fn callback, const void* key) {
    const auto k = reinterpret_cast<std::uintptr_t>(key);
    for (auto& entry : triggers) {
        if (entry.eventID != type) continue;
        entry.callback.RemoveKey(k);
        entry.callback.Add(std::move(callback), k);
        // Leaving here matters: callback has been moved from and must not be added again.
        return;
    }
    triggers.push_back({type, {}});
    triggers.back().callback.Add(std::move(callback), k);
}

}  // namespace Brisolen
