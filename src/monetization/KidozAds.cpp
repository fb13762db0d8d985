/*
 * Connects the SDK's global events to the two ad objects. Closing an ad requests the next one, and
 * a show request that finds nothing loaded asks for a load and returns false. KidozSubscriptions
 * ties the handlers to their owner's lifetime.
 */
#include "monetization/KidozAds.h"

#include "monetization/sdk/KidozSdk.h"
#include "monetization/sdk/StandInAds.h"
#include "platform/Log.h"

namespace Brisolen::Monetization {

namespace Kidoz = Sdk::Kidoz;

KidozSubscriptions::~KidozSubscriptions() {
    // The tokens hold raw pointers to events of the host seen in Add. If that host is gone or
    // another has taken its place, the pointers must not be followed.
    if (!m_host || Sdk::StandInAdHost::Find() != m_host) return;  // the events went with their host
    for (auto& [event, token] : m_tokens) event->Remove(token);
}

void KidozSubscriptions::Add(Platform::Delegate<const std::string&>& event,
                             std::function<void(const std::string&)> fn) {
    // One host is remembered for all tokens, so every event added to one object has to belong to
    // the same host.
    m_host = Sdk::StandInAdHost::Find();
    m_tokens.emplace_back(&event, event.Add(std::move(fn)));
}

KidozInterstitial::KidozInterstitial(int order) : m_order(order) {
    Platform::Log::Info("load kidoz interstitial");
    Kidoz::LoadInterstitialAd(false);
    m_events.Add(Kidoz::InterstitialClosed(), [](const std::string&) { Kidoz::LoadInterstitialAd(false); });
    // A failed load is only logged; the next request comes from ShowInterstitial.
    m_events.Add(Kidoz::InterstitialLoadFailed(), [](const std::string& error) {
        Platform::Log::Error("failed to load this moronic kidoz ad");
        Platform::Log::Error(error);
    });
}

bool KidozInterstitial::ShowInterstitial() {
    Platform::Log::Info("show kidoz interstitial");
    if (Kidoz::GetIsInterstitialLoaded()) {
        Kidoz::ShowInterstitial();
        return true;
    }
    Platform::Log::Info("unable to load kidoz interstitial");
    Kidoz::LoadInterstitialAd(false);
    return false;
}

KidozReward::KidozReward(int order) : m_order(order) {
    // The handler captures this, which holds because m_events removes it when the reward object is
    // destroyed.
    m_events.Add(Kidoz::RewardedDone(), [this](const std::string&) {
        if (m_listener) m_listener->OnRewarded();
    });
    m_events.Add(Kidoz::RewardedClosed(), [](const std::string&) { Kidoz::LoadRewardedAd(false); });
}

bool KidozReward::ShowReward(IRewardAdListener* listener) {
    // Set first because the RewardedDone handler reads it. The pointer is kept after the call, so
    // the listener has to stay alive until another replaces it.
    m_listener = listener;
    if (Kidoz::GetIsRewardedLoaded()) {
        Kidoz::ShowRewarded();
        return true;
    }
    Kidoz::LoadRewardedAd(false);
    return false;
}

}  // namespace Brisolen::Monetization
