/*
 * Turns the network's initialise, load and show calls into work for the shared ad host, which
 * holds the state and the queue of delayed callbacks. Initialisation has to complete before a load
 * or show can succeed; until then both report failure through the listener. A load marks a
 * placement ready, and a show uses it up. Nothing is reported inside the caller's own call:
 * results go through the host's Later or its load queue.
 */
#include "monetization/sdk/EngineAdsSdk.h"

namespace Brisolen::Monetization::Sdk::EngineAds {

namespace {
StandInAdHost& Host() { return StandInAdHost::Get(); }
}  // namespace

// InternalError leaves the switch and shares the final return, which also covers a value outside
// the enum.
const char* NameOf(ShowError error) {
    switch (error) {
        case ShowError::NotInitialized: return "NOT_INITIALIZED";
        case ShowError::NotReady: return "NOT_READY";
        case ShowError::InternalError: break;
    }
    return "INTERNAL_ERROR";
}

bool IsInitialized() { return Host().IsInitialised(kNetwork); }

void Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener) {
    StandInAdHost& host = Host();
    host.Sent().push_back(std::string(kNetwork) + ".initialize game=" + gameId + (testMode ? " test" : ""));
    host.Later(
        kNetwork,
        [&host, listener] {
            // The setting is read when the callback runs, so a change made after Initialize
            // returns but before delivery still counts.
            if (host.Settings(kNetwork).initFails) {
                if (listener)
                    listener->OnInitializationFailed(InitializationError::InternalError, "the stand-in is set to fail");
                return;
            }
            // Marked before the listener hears of it, so that OnInitializationComplete can call
            // Load at once.
            host.SetInitialised(kNetwork);
            if (listener) listener->OnInitializationComplete();
        },
        listener ? listener->lifeline.Watch() : std::weak_ptr<char>{});
}

void Load(const std::string& placementId, ILoadListener* listener) {
    StandInAdHost& host = Host();
    const auto life = listener ? listener->lifeline.Watch() : std::weak_ptr<char>{};
    if (!host.IsInitialised(kNetwork)) {
        host.Later(
            kNetwork,
            [listener, placementId] {
                if (listener) listener->OnFailedToLoad(placementId, LoadError::Initialization, "not initialised");
            },
            life);
        return;
    }
    // The host's Load takes no receiver to watch, so the callback carries the lifeline itself and
    // tests it before touching the listener.
    host.Load(kNetwork, placementId, [listener, placementId, life](bool ok) {
        if (!listener || life.expired()) return;
        if (ok) listener->OnAdLoaded(placementId);
        else listener->OnFailedToLoad(placementId, LoadError::NoFill, "no fill");
    });
}

void Show(const std::string& placementId, IShowListener* listener) {
    StandInAdHost& host = Host();
    const auto life = listener ? listener->lifeline.Watch() : std::weak_ptr<char>{};
    // The tests run left to right, and the ad goes on screen only if the first two pass. The
    // placement id alone decides the rewarded flag, by a case-sensitive search: "level_rewarded_2"
    // counts as rewarded, "Rewarded_2" does not.
    if (!host.IsInitialised(kNetwork) || !host.IsLoaded(kNetwork, placementId) ||
        !host.Show(kNetwork, placementId, placementId.find("rewarded") != std::string::npos,
                   [&host, listener, placementId, life](ShowEnd end) {
                       host.Later(
                           kNetwork,
                           [listener, placementId, end] {
                               if (listener)
                                   listener->OnShowComplete(placementId, end == ShowEnd::Completed
                                                                             ? ShowCompletionState::Completed
                                                                             : ShowCompletionState::Skipped);
                           },
                           life);
                   })) {
        // Worked out after the refusal, in order of precedence: with showFails set, even a
        // placement that was never loaded gives InternalError. NotReady also covers another ad
        // being on screen.
        const ShowError error = !host.IsInitialised(kNetwork)       ? ShowError::NotInitialized
                                : host.Settings(kNetwork).showFails ? ShowError::InternalError
                                                                    : ShowError::NotReady;
        host.Later(
            kNetwork,
            [listener, placementId, error] {
                if (listener) listener->OnShowFailure(placementId, error, "the ad could not be shown");
            },
            life);
        return;
    }
    // The ad is already visible here; the start is reported one callback delay later.
    host.Later(
        kNetwork,
        [listener, placementId] {
            if (listener) listener->OnShowStart(placementId);
        },
        life);
}

void SetMetaData(const MetaData& data) {
    // The values come from a std::map, so they are recorded in key order, not in the order they
    // were set.
    for (auto& [key, value] : data.Values())
        Host().Sent().push_back(std::string(kNetwork) + "." + data.Category() + "." + key + "=" + value);
}

}  // namespace Brisolen::Monetization::Sdk::EngineAds
