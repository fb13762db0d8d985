#pragma once
// The designer records of the ad networks: ids, keys and tokens, the order in which each
// network is tried (a lower order first), whether it loads at all, and the engine network's
// audience. On Android builds the "...Android" ids are used; the "...IOS" ones belong to iOS.
#include <string>

#include "platform/Fields.h"

namespace Brisolen::Monetization {

struct InterstitialAdmobData {
    std::string m_unitIdIOS{};
    std::string m_unitIdAndroid{};
    int m_showOrder = 0;
    bool m_shouldLoad = false;
    bool m_setTagChild = false;
    const std::string& UnitId() const { return m_unitIdAndroid; }

    template <class V>
    void Fields(V& v) {
        v("m_unitIdIOS", m_unitIdIOS, "the ad unit on iOS");
        v("m_unitIdAndroid", m_unitIdAndroid, "the ad unit on Android");
        v("m_showOrder", m_showOrder, "place in the waterfall; lower is asked first");
        v("m_shouldLoad", m_shouldLoad, "this network takes part");
        v("m_setTagChild", m_setTagChild, "tag requests as child-directed (forced on by the child-directed switch)");
    }
};

struct RewardAdmobData : InterstitialAdmobData {};

struct InterstitialAppLovinData {
    std::string m_unitId{};
    int m_showOrder = 0;
    bool m_shouldLoad = false;

    template <class V>
    void Fields(V& v) {
        v("m_unitId", m_unitId, "the network's key");
        v("m_showOrder", m_showOrder, "place in the waterfall; lower is asked first");
        v("m_shouldLoad", m_shouldLoad, "this network takes part");
    }
};

struct KidozData {
    std::string m_publisherId{};
    std::string m_securityToken{};
    bool m_shouldLoad = false;

    template <class V>
    void Fields(V& v) {
        v("m_publisherId", m_publisherId, "the network's publisher id");
        v("m_securityToken", m_securityToken, "the network's security token");
        v("m_shouldLoad", m_shouldLoad, "this network takes part");
    }
};

struct InterstitialKidozData {
    int m_showOrder = 0;
    template <class V>
    void Fields(V& v) {
        v("m_showOrder", m_showOrder, "place in the waterfall; lower is asked first");
    }
};

struct RewardKidozData : InterstitialKidozData {};

struct EngineAdsData {
    std::string m_gameIdIOS{};
    std::string m_gameIdAndroid{};
    int m_showOrder = 0;
    bool m_shouldLoad = false;
    const std::string& GameId() const { return m_gameIdAndroid; }

    template <class V>
    void Fields(V& v) {
        v("m_gameIdIOS", m_gameIdIOS, "the game id on iOS");
        v("m_gameIdAndroid", m_gameIdAndroid, "the game id on Android");
        v("m_showOrder", m_showOrder, "place in the waterfall; lower is asked first");
        v("m_shouldLoad", m_shouldLoad, "this network takes part");
    }
};

// Stored as numbers in scene data: do not renumber.
enum class EngineAdsAudienceTarget { Family = 0, Mixed = 1, NonFamily = 2 };
const Platform::EnumInfo& EnumInfoOf(EngineAdsAudienceTarget);
const char* NameOf(EngineAdsAudienceTarget target);

// The engine network's audience, sent to its SDK as metadata.
struct EngineAdsAudienceData {
    EngineAdsAudienceTarget m_audienceTarget = EngineAdsAudienceTarget::Family;

    // Sends the privacy mode and the non-behavioural user setting; nothing on an Amazon build,
    // nothing for NonFamily. With the child-directed switch on the audience is always Family.
    void Init(bool isAmazon) const;

    template <class V>
    void Fields(V& v) {
        v("m_audienceTarget", m_audienceTarget, "the audience settings of requests");
    }
};

}  // namespace Brisolen::Monetization
