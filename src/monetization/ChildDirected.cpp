/*
 * Decides whether a network may be created, refusing and logging only when the switch is on and
 * the network is unfit.
 */
#include "monetization/ChildDirected.h"

#include "platform/Log.h"

namespace Brisolen::Monetization {

bool ChildDirected::MayUse(const std::string& network, bool fitForChildren) {
    if (!s_on || fitForChildren) return true;
    Platform::Log::Error(network + " is not used in a child-directed app");
    return false;
}

}  // namespace Brisolen::Monetization
