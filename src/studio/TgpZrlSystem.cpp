/*
 * Looks up the engine's systems once in StartSystem and keeps raw pointers to them, null where the
 * engine has no such system, so the later methods test a pointer before using it. The order at
 * start matters: persisters before the language, the sound manager before the saved volumes, the
 * child-directed flag before SetUpAds. After that OnChangeScene drives the music, the rate prompt
 * and the interstitial count, while the sound and music setters change the manager, copy the
 * result to the persister and save at once.
 */
#include "studio/TgpZrlSystem.h"

#include "platform/World.h"

#include <algorithm>
#include <exception>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "locale/LocaleCode.h"
#include "locale/LocalizationManager.h"
#include "monetization/AdInterstitialManager.h"
#include "monetization/AdMobAds.h"
#include "monetization/AdSystem.h"
#include "monetization/AppLovinInterstitial.h"
#include "monetization/ChildDirected.h"
#include "monetization/CrossPromoManager.h"
#include "monetization/EngineAds.h"
#include "monetization/KidozAds.h"
#include "monetization/RateGameManager.h"
#include "monetization/sdk/AdMobSdk.h"
#include "monetization/sdk/AppLovinSdk.h"
#include "monetization/sdk/EngineAdsSdk.h"
#include "monetization/sdk/KidozSdk.h"
#include "monetization/sdk/OnlineServices.h"
#include "platform/Log.h"
#include "platform/SystemLanguage.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/ZrlPersister.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Zarlo::TgpZrlSystem)

namespace Tanglepod::Zarlo {

namespace Ads = Brisolen::Monetization;
using Platform::Log;

// Both switches are read afresh on each call, not cached. Without a current world m_adsOn alone
// decides; with one, m_adsOn true and adsOff true give false.
bool TgpZrlSystem::ShouldShowAds() const {
    const Platform::World* world = Platform::World::Current();
    return m_adsOn && !(world && world->Options().adsOff);
}

// The base class's fields are visited first. The name strings are separate from the members, so
// renaming a member does not rename what the visitor is given.
void TgpZrlSystem::VisitFields(Platform::FieldVisitor& v) {
    ZrlSystem::VisitFields(v);
    v("MoreAndroid1", MoreAndroid1,
      "the studio's page in the store, opened by the menu's more-games button through the parental gate");
    v("MoreIOS1", MoreIOS1, "the studio's page for iOS builds (unused on this platform)");
    v("MoreAmazon", MoreAmazon, "the studio's page for Amazon builds");
    v("m_adsOn", m_adsOn, "advertising on; false: no network is started and no banner or interstitial shows");
    v("m_childDirected", m_childDirected,
      "every ad request directed at children, whatever the networks' own settings say");
    v("m_interstitialInterval", m_interstitialInterval,
      "counted scene changes that pass without an interstitial before one shows (3: the fourth shows one)");
    v("m_kidozData", m_kidozData, "the Kidoz network: its keys and whether it is started (also the banner)");
    v("m_engineAdsAudience", m_engineAdsAudience,
      "the engine network's audience settings, sent before its ads are asked for");
    v("m_interstitialKidoz", m_interstitialKidoz, "the Kidoz interstitial's place in the waterfall");
    v("m_interstitialAdmobHigh", m_interstitialAdmobHigh,
      "an AdMob interstitial unit (the \"high\" one) and its place in the waterfall");
    v("m_interstitialAdmobMedium", m_interstitialAdmobMedium,
      "an AdMob interstitial unit (the \"medium\" one) and its place in the waterfall");
    v("m_interstitialEngineAds", m_interstitialEngineAds,
      "the engine network's interstitial and its place in the waterfall");
    v("m_interstitialAppLovin", m_interstitialAppLovin,
      "the AppLovin interstitial and its place in the waterfall (never started in a child-directed app)");
    v("m_hideBannerInMenu", m_hideBannerInMenu, "a banner that becomes ready while the menu plays stays hidden");
    v("m_hideBanner", m_hideBanner, "the banner is never loaded, shown or hidden");
}

void TgpZrlSystem::StartSystem(Brisolen::Core::BrisEngine* engine) {
    ZrlSystem::StartSystem(engine);
    m_adsSystem = engine->GetSystem<Ads::AdSystem>();
    // A manager is asked for only when its system was found, so a missing system leaves both
    // pointers null instead of being dereferenced.
    m_interstitialManager = m_adsSystem ? m_adsSystem->GetManager<Ads::AdInterstitialManager>() : nullptr;
    m_persisters = engine->GetSystem<Brisolen::Serialization::GamePersisters>();
    m_zrlPersister = m_persisters ? m_persisters->GetPersister<Brisolen::Zarlo::ZrlPersister>() : nullptr;
    if (auto* locale = engine->GetSystem<Brisolen::Locale::LocalizationManager>()) {
        // A first start speaks the system's language, which is kept as the choice from then on.
        if (m_zrlPersister && m_zrlPersister->FirstStart()) {
            m_zrlPersister->SetLanguage(
                Brisolen::Locale::CodeOf(Brisolen::Locale::PickSystemLocale(Platform::SystemLanguageNames())));
            // Written right away, so the picked language does not depend on some later setting
            // being saved.
            SaveSettings();
        }
        // Comes after the first-start branch so that a language picked there is the one applied.
        // No persister, or an empty stored code, falls back to "en".
        locale->SetLang(m_zrlPersister && !m_zrlPersister->Language().empty() ? m_zrlPersister->Language() : "en");
    }
    if (auto* audio = engine->GetSystem<Brisolen::Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Brisolen::Audio::SfxManager>();
    m_crossPromoManager = engine->GetSystem<CrossPromo::CrossPromoManager>();
    m_rategameManager = engine->GetSystem<RateGameSystem::RateGameManager>();
    if (m_crossPromoManager) m_crossPromoManager->SetAdsStatus(ShouldShowAds());
    // Set even without a sound manager, so GetCurrentBGM has a name to give before the first scene
    // change.
    m_currentBGM = m_bgmName;
    if (m_sfxManager) {
        m_sfxManager->SetBGMName(m_bgmMenuName, m_bgmName);
        // The held check keeps a clip that the manager already has from being started a second
        // time.
        if (!m_sfxManager->IsSoundHeld(m_bgmName)) m_sfxManager->PlaySound(m_bgmName, -1, 0.f, false);
    }
    // After the names are known and the music player holds its clip, so each volume reaches
    // its own players.
    ApplySavedVolumes(engine);
    // A standard exception from the online services is logged and goes no further, so the
    // child-directed flag and the ads below are still set up.
    try {
        Ads::Sdk::OnlineServices::Initialize("production");
    } catch (const std::exception& e) { Log::Error(e.what()); }
    // Has to come before SetUpAds, which asks ChildDirected whether each network may be used.
    Ads::ChildDirected::Set(m_childDirected);
    if (ShouldShowAds()) SetUpAds();
}

// The audience settings go out first, even when there is no interstitial manager. Without a
// manager, or with one already initialised, the method then returns: no network is started, no
// banner is loaded and no interstitial is added twice. Past that point a network needs both its
// own m_shouldLoad and the consent of ChildDirected::MayUse.
void TgpZrlSystem::SetUpAds() {
    m_engineAdsAudience.Init(IsAmazon);
    if (!m_interstitialManager || m_interstitialManager->HasInitialized()) return;
    m_interstitialManager->Init(m_interstitialInterval);
    using Ads::ChildDirected;
    if (m_kidozData.m_shouldLoad &&
        ChildDirected::MayUse(Ads::Sdk::Kidoz::kNetwork, Ads::Sdk::Kidoz::kFitForChildren)) {
        Ads::Sdk::Kidoz::Init(m_kidozData.m_publisherId, m_kidozData.m_securityToken);
        // The callback captures this, so the system has to be alive whenever the signal fires. The
        // banner settings and the scene are read at that moment, not when the callback is added.
        Ads::Sdk::Kidoz::InitSuccess().Add([this](const std::string&) {
            if (m_hideBanner) return;
            Ads::Sdk::Kidoz::LoadBanner(false, Ads::Sdk::Kidoz::BannerPosition::Top);
            // With m_hideBannerInMenu set, a banner ready in scene 0 gives ShowBanner(false),
            // while one ready in scene 2 gives ShowBanner(true).
            ShowBanner(!(m_currentScene == 0 && m_hideBannerInMenu));
        });
        // Added without waiting for the success signal, which only the banner depends on. It needs
        // just its place in the order, as the keys went to Init.
        m_interstitialManager->Add(std::make_unique<Ads::KidozInterstitial>(m_interstitialKidoz.m_showOrder));
    }
    // Asked once for both units below, because the answer concerns the network and not a single
    // unit.
    const bool admob = ChildDirected::MayUse(Ads::Sdk::AdMob::kNetwork, Ads::Sdk::AdMob::kFitForChildren);
    if (m_interstitialAdmobHigh.m_shouldLoad && admob)
        m_interstitialManager->Add(std::make_unique<Ads::AdMobInterstitial>(m_interstitialAdmobHigh));
    if (m_interstitialAdmobMedium.m_shouldLoad && admob)
        m_interstitialManager->Add(std::make_unique<Ads::AdMobInterstitial>(m_interstitialAdmobMedium));
    if (m_interstitialAppLovin.m_shouldLoad &&
        ChildDirected::MayUse(Ads::Sdk::AppLovin::kNetwork, Ads::Sdk::AppLovin::kFitForChildren))
        m_interstitialManager->Add(std::make_unique<Ads::AppLovinInterstitial>(m_interstitialAppLovin));
    if (m_interstitialEngineAds.m_shouldLoad &&
        ChildDirected::MayUse(Ads::Sdk::EngineAds::kNetwork, Ads::Sdk::EngineAds::kFitForChildren))
        m_interstitialManager->Add(std::make_unique<Ads::EngineAdsInterstitial>(m_interstitialEngineAds));
}

void TgpZrlSystem::OnChangeScene(int index) {
    ZrlSystem::OnChangeScene(index);
    // Stored for the Kidoz callback, which may run much later and needs to know whether the menu
    // is showing.
    m_currentScene = index;
    bool askedForRate = false;
    if (m_rategameManager && m_rategameManager->m_checkCounterOnChangeScene) {
        // A change either shows the prompt or adds to the counter, never both. Once IsStopShowRate
        // holds, counting ends too.
        if (m_rategameManager->IsExceedCounter()) {
            m_rategameManager->Show(false);
            askedForRate = true;
        } else if (!m_rategameManager->IsStopShowRate()) {
            m_rategameManager->AddCount();
        }
    }
    if (m_sfxManager) {
        // Index 0 takes the menu track and any other index the room track. Going from scene 2 to
        // scene 3 picks the same pair again, so a room track still held plays on without a
        // restart.
        const char* other = index == 0 ? m_bgmName : m_bgmMenuName;
        const char* own = index == 0 ? m_bgmMenuName : m_bgmName;
        m_sfxManager->StopAudioByName(other, false, 0.f);
        if (!m_sfxManager->IsSoundHeld(own)) {
            m_sfxManager->PlaySound(own, -1, 0.f, false);
            m_currentBGM = own;
        }
    }
    // A change that showed the rate prompt is not counted, so it brings no interstitial nearer.
    // With an interval of 3 the fourth counted change shows one; a rate prompt among them moves
    // that to the fifth change.
    if (ShouldShowAds() && !askedForRate && m_interstitialManager) m_interstitialManager->AddInterval();
}

// Showing needs ShouldShowAds but hiding does not, so a visible banner can still be taken down
// once ads are off.
void TgpZrlSystem::ShowBanner(bool flag) {
    if (m_hideBanner) return;
    if (!flag) Brisolen::Monetization::Sdk::Kidoz::HideBanner();
    else if (ShouldShowAds()) Brisolen::Monetization::Sdk::Kidoz::ShowBanner();
    Log::Info(flag ? "********** KIDOZ show banner" : "********** KIDOZ hide banner");
}

// Any volume above zero counts as on, so 0.4 reads as on; without a sound manager the answer is
// off.
bool TgpZrlSystem::IsSoundOn() const { return m_sfxManager && m_sfxManager->Volume() > 0.f; }

// Switching on sets full volume, so an earlier 0.4 becomes 1. The persister is given the volume
// read back from the manager, which keeps the stored value equal to the one in use.
void TgpZrlSystem::SetSoundOn(bool on) {
    if (!m_sfxManager) return;
    m_sfxManager->SetVolume(on ? 1.f : 0.f);
    if (m_zrlPersister) m_zrlPersister->SetSoundVolume(m_sfxManager->Volume());
    SaveSettings();
}

bool TgpZrlSystem::IsBGMOn() const { return m_sfxManager && m_sfxManager->BGMVolume() > 0.f; }

// Follows the same path as SetSoundOn, but with the music volume and its own stored setting.
void TgpZrlSystem::SetBGMOn(bool on) {
    if (!m_sfxManager) return;
    m_sfxManager->SetBGMVolume(on ? 1.f : 0.f);
    if (m_zrlPersister) m_zrlPersister->SetBGMVolume(m_sfxManager->BGMVolume());
    SaveSettings();
}

// Does nothing when either persister pointer is null, so callers need no check of their own.
void TgpZrlSystem::SaveSettings() {
    if (m_zrlPersister && m_persisters) m_zrlPersister->Save(m_persisters->Serializer());
}

// Rooms are counted before the reset, which empties them in memory. If five rooms fail to be
// written, m_roomsNotErased becomes 5; the next try finds 0 in memory, takes max(5, 0) and still
// reports five.
bool TgpZrlSystem::StartOver() {
    if (!m_persisters) {
        Log::Error("Start over failed: no GamePersisters among the engine's systems");
        return false;
    }
    // After a failed try the memory is already empty: the rooms still on disk are counted.
    const std::size_t rooms =
        std::max(m_roomsNotErased, m_zrlPersister ? m_zrlPersister->Data().m_sceneData.size() : 0);
    if (!m_persisters->ResetPersisters()) {
        m_roomsNotErased = rooms;
        Log::Error(
            "Start over failed: the erased play could not be written (the reason is logged above); the files keep the "
            "old play until a later save succeeds");
        return false;
    }
    // Cleared only after a successful write, so the next start over counts from memory alone.
    m_roomsNotErased = 0;
    Log::Info("Started over: the play state and " + std::to_string(rooms) + (rooms == 1 ? " room" : " rooms") +
              " erased");
    return true;
}

}  // namespace Tanglepod::Zarlo
