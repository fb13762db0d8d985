/*
 * Starts the service through the ad host's delayed queue; when set to fail, it throws before
 * anything is recorded or queued.
 */
#include "monetization/sdk/OnlineServices.h"

#include <stdexcept>

#include "monetization/sdk/StandInAds.h"

namespace Brisolen::Monetization::Sdk::OnlineServices {

void Initialize(const std::string& environmentName) {
    StandInAdHost& host = StandInAdHost::Get();
    if (host.Settings(kService).initFails)
        throw std::runtime_error("online services could not start for " + environmentName);
    host.Sent().push_back(std::string(kService) + ".environment=" + environmentName);
    // The host owns the queue, so the captured reference cannot outlive it.
    host.Later(kService, [&host] { host.SetInitialised(kService); });
}

bool IsInitialized() { return StandInAdHost::Get().IsInitialised(kService); }

}  // namespace Brisolen::Monetization::Sdk::OnlineServices
