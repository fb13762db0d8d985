/*
 * Names the audience settings and sends the chosen one to the engine ads SDK. Init settles the
 * audience first, logs it, then sends a privacy record followed by a user record. An Amazon build
 * leaves before the log line; NonFamily leaves after it, with nothing sent.
 */
#include "monetization/AdData.h"

#include "monetization/ChildDirected.h"
#include "monetization/sdk/EngineAdsSdk.h"
#include "platform/Log.h"

namespace Brisolen::Monetization {

const Platform::EnumInfo& EnumInfoOf(EngineAdsAudienceTarget) {
    static const Platform::EnumInfo info{"EngineAdsAudienceTarget", {{"Family", 0}, {"Mixed", 1}, {"NonFamily", 2}}};
    return info;
}

const char* NameOf(EngineAdsAudienceTarget target) {
    switch (target) {
        case EngineAdsAudienceTarget::Mixed: return "Mixed";
        case EngineAdsAudienceTarget::NonFamily: return "NonFamily";
        // Family shares the final return with any number outside the enumerators.
        case EngineAdsAudienceTarget::Family: break;
    }
    return "Family";
}

void EngineAdsAudienceData::Init(bool isAmazon) const {
    if (isAmazon) return;
    // The child-directed switch overrides the designer's choice here, before the mode is picked,
    // so NonFamily is then sent as Family with mode "app".
    const EngineAdsAudienceTarget target = ChildDirected::IsOn() ? EngineAdsAudienceTarget::Family : m_audienceTarget;
    Platform::Log::Info(std::string("**** tavrim ads init audience ") + NameOf(target));
    const char* mode = nullptr;
    if (target == EngineAdsAudienceTarget::Mixed) mode = "mixed";
    else if (target == EngineAdsAudienceTarget::Family) mode = "app";
    else return;
    Sdk::EngineAds::MetaData privacy("privacy");
    privacy.Set("mode", mode);
    Sdk::EngineAds::SetMetaData(privacy);
    Sdk::EngineAds::MetaData user("user");
    user.Set("nonbehavioral", "true");
    Sdk::EngineAds::SetMetaData(user);
}

}  // namespace Brisolen::Monetization
