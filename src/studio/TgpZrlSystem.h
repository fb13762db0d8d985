#pragma once
// The studio's make-believe system: it ties the language, the volumes, the music, the ads, the
// cross promotion and the rate prompt together. At start it applies the saved language and
// volumes, starts the music, starts the online services and, with ads on, the ad networks; at
// every scene change it counts towards the rate prompt, swaps the music between the menu
// ("background_menu", scene 0) and the rooms ("background"), and counts towards the next
// interstitial. It also answers the menu's questions (sound on, music on, the more-games link).
#include <string>

#include "monetization/AdData.h"
#include "zarlo/objects/ZrlSystem.h"

namespace Brisolen::Audio {
class SfxManager;
}
namespace Brisolen::Monetization {
class AdSystem;
class AdInterstitialManager;
}  // namespace Brisolen::Monetization
namespace Brisolen::Serialization {
class GamePersisters;
}
namespace Brisolen::Zarlo {
class ZrlPersister;
}
namespace CrossPromo {
class CrossPromoManager;
}
namespace RateGameSystem {
class RateGameManager;
}

namespace Tanglepod::Zarlo {

class TgpZrlSystem final : public Brisolen::Zarlo::ZrlSystem {
    BRISOLEN_COMPONENT(TgpZrlSystem)
public:
    static constexpr const char* m_bgmName = "background";
    static constexpr const char* m_bgmMenuName = "background_menu";

    std::string MoreAndroid1 = "market://search?q=pub:Tanglepod";
    std::string MoreIOS1 = "itms-apps://apps.apple.com/developer/tanglepod";
    std::string MoreAmazon = "https://www.amazon.com/s?k=Tanglepod&i=mobile-apps";
    bool m_adsOn = false;
    bool m_childDirected = true;     // every ad request directed at children (see ChildDirected)
    int m_interstitialInterval = 3;  // counted scene changes that pass without an interstitial
    Brisolen::Monetization::KidozData m_kidozData;
    Brisolen::Monetization::EngineAdsAudienceData m_engineAdsAudience;
    Brisolen::Monetization::InterstitialKidozData m_interstitialKidoz;
    Brisolen::Monetization::InterstitialAdmobData m_interstitialAdmobHigh;
    Brisolen::Monetization::InterstitialAdmobData m_interstitialAdmobMedium;
    Brisolen::Monetization::EngineAdsData m_interstitialEngineAds;
    Brisolen::Monetization::InterstitialAppLovinData m_interstitialAppLovin;
    bool m_hideBannerInMenu = false;  // a banner that becomes ready in the menu stays hidden
    bool m_hideBanner = false;        // the banner is never loaded, shown or hidden

    void StartSystem(Brisolen::Core::BrisEngine* gameEngine) override;
    void OnChangeScene(int index) override;

    // The play state's switch, unless the world's options keep ads off (--no-ads).
    bool ShouldShowAds() const;
    void ShowBanner(bool flag);
    bool IsSoundOn() const;
    void SetSoundOn(bool on);
    bool IsBGMOn() const;
    void SetBGMOn(bool on);
    const std::string& MoreGameLink() const { return IsAmazon ? MoreAmazon : MoreAndroid1; }
    const std::string& GetCurrentBGM() const { return m_currentBGM; }
    Brisolen::Audio::SfxManager* Sfx() const { return m_sfxManager; }
    Brisolen::Zarlo::ZrlPersister* Persister() const { return m_zrlPersister; }
    // Writes the play state's settings (language and volumes) to its file now.
    void SaveSettings();
    // Erases the child's play: every room and the play records of the play state, and what
    // the other persisters count as play (GamePersisters::ResetPersisters). The language, the
    // two switches and the studio's prompts stay. Waits until the files are in place; false,
    // and logged, when they could not be written. Called from the menu only, outside rooms.
    bool StartOver();

    void VisitFields(Platform::FieldVisitor& v) override;

private:
    void SetUpAds();

    Brisolen::Monetization::AdSystem* m_adsSystem = nullptr;
    Brisolen::Monetization::AdInterstitialManager* m_interstitialManager = nullptr;
    Brisolen::Audio::SfxManager* m_sfxManager = nullptr;
    Brisolen::Serialization::GamePersisters* m_persisters = nullptr;
    Brisolen::Zarlo::ZrlPersister* m_zrlPersister = nullptr;
    CrossPromo::CrossPromoManager* m_crossPromoManager = nullptr;
    RateGameSystem::RateGameManager* m_rategameManager = nullptr;
    int m_currentScene = 0;
    std::string m_currentBGM;
    std::size_t m_roomsNotErased = 0;  // rooms of a start over whose files could not be written
};

}  // namespace Tanglepod::Zarlo
