/*
 * Decides where the banner and popup appear and keeps the list of promoted apps up to date.
 * StartSystem and later scene changes both ask DownloadJson for a new list; it turns away untimely
 * requests and otherwise starts the Download routine. That routine works on the persister's
 * downloaded list and replaces the stored one, which the views read, only after the description
 * and its images have been dealt with. m_isDownloading spans the whole run and keeps a second one
 * from starting beside it.
 */
#include "monetization/CrossPromoManager.h"

#include <algorithm>

#include "core/BrisEngine.h"
#include "monetization/CrossPromoBanner.h"
#include "monetization/CrossPromoPersister.h"
#include "monetization/CrossPromoPopup.h"
#include "monetization/CrossPromoUtils.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlSystem.h"
#include "zarlo/persistence/GamePersisters.h"

BRISOLEN_REGISTER_COMPONENT(CrossPromo::CrossPromoManager)

namespace CrossPromo {

using Platform::Log;

namespace {

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

Platform::HttpOptions Limits(const std::string& url, std::size_t maxBytes) {
    Platform::HttpOptions o;
    o.timeoutMs = CrossPromoManager::TimeoutMs();
    o.connectTimeoutMs = CrossPromoManager::TimeoutMs();
    o.maxBodyBytes = maxBytes;
    // A starts-with test: an https address keeps its request on https, while a plain http one,
    // which IsFetchable must have let through, is not held to it.
    o.httpsOnly = url.rfind("https://", 0) == 0;
    o.maxImageSide = CrossPromoManager::kMaxImageSide;
    return o;
}

}  // namespace

void CrossPromoManager::VisitFields(Platform::FieldVisitor& v) {
    v("m_isActive", m_isActive, "cross promotion on; false: nothing is downloaded or shown");
    v("m_jsonUrlIOS", m_jsonUrlIOS, "the description of the apps for iOS builds (unused on this platform)");
    v("m_jsonUrlAndroid", m_jsonUrlAndroid, "https address of the description of the apps to promote");
    v("m_jsonUrlAmazon", m_jsonUrlAmazon, "https address of the description for Amazon builds");
    v("m_loadJsonInterval", m_loadJsonInterval, "seconds that must pass before the description is downloaded again");
    v("m_banner", m_banner, "the banner that shows the apps; none: no banner");
    v("m_popup", m_popup, "the popup that shows one app at a time; none: no popup");
    v("m_indexSceneBanner", m_indexSceneBanner,
      "build indices of the scenes that show the banner (empty: the menu, 0)");
    v("m_indexScenePopup", m_indexScenePopup,
      "build indices of the scenes where the popup may show (empty: the menu, 0)");
}

void CrossPromoManager::InitSystem() {
    // When inactive, the flags stay false and the other entry points return early, so no view is
    // set up and no download begins.
    if (!m_isActive) return;
    m_isGameStart = true;
    m_isSystemAdsOn = true;
}

long CrossPromoManager::TimeoutMs() {
    const Platform::World* world = Platform::World::Current();
    return world && world->Options().promoTimeoutMs ? *world->Options().promoTimeoutMs : kTimeoutMs;
}

void CrossPromoManager::StartSystem(Brisolen::Core::BrisEngine* engine) {
    if (!m_isActive) return;
    m_system = engine->GetSystem<Brisolen::Zarlo::ZrlSystem>();
    const bool amazon = m_system && m_system->IsAmazon;
    // The world's address in place of the designer's (tests, headless runs); an empty one is
    // never fetched, so such a run downloads nothing.
    const Platform::World* world = Platform::World::Current();
    // The test is whether the world gives an address, not whether it has text, so an empty one
    // still replaces the designer's.
    m_jsonURL = world && world->Options().promoUrl ? *world->Options().promoUrl
                : amazon                           ? m_jsonUrlAmazon
                                                   : m_jsonUrlAndroid;
    m_hideAdText = amazon;
    if (auto* persisters = engine->GetSystem<Brisolen::Serialization::GamePersisters>())
        m_persister = persisters->GetPersister<CrossPromoPersister>();
    // The system carries on without a persister: the banner stays hidden, and popup and download
    // requests return early.
    if (!m_persister) Log::Error(Owner()->Path() + ": CrossPromoManager: no CrossPromoPersister among the persisters");
    Platform::World::Current()->Data().MakeFolder(m_folderName);
    Platform::World::Current()->Data().RemoveTemporaryFiles(m_folderName);  // of icons a killed run was writing
    if (m_indexSceneBanner.empty()) m_indexSceneBanner.push_back(0);
    if (m_indexScenePopup.empty()) m_indexScenePopup.push_back(0);
    // InitView goes before ShowBanner, as the strip's places and slide do not exist until then.
    if (m_banner) m_banner->InitView(m_persister, m_hideAdText);
    ShowBanner(2);
    if (m_popup) m_popup->InitView(m_persister, m_hideAdText);
    DownloadJson();
}

void CrossPromoManager::UpdateSystem(float dt) {
    if (m_banner) m_banner->UpdateView(dt);
    if (m_popup) m_popup->UpdateView(dt);
}

void CrossPromoManager::OnChangeScene(int index) {
    if (!m_isActive) return;
    // The first call only clears the flag and leaves m_currentSceneIndex at 0; StartSystem itself
    // sees to the first banner and download.
    if (m_isGameStart) {
        m_isGameStart = false;  // the scene the app starts in gets no popup
        return;
    }
    m_currentSceneIndex = index;
    DownloadJson();
    ShowBanner(2);
    ShowPopup(2, false);
}

void CrossPromoManager::ShowBanner(int delay) {
    if (!m_isActive || !m_banner) return;
    if (m_persister && Contains(m_indexSceneBanner, m_currentSceneIndex) && !m_persister->StoredData().banners.empty())
        m_banner->Show(delay);
    else m_banner->Hide();
}

// isAnyScene lifts only the scene check; the popup still needs ads switched on and a stored app to
// show. Unlike ShowBanner, a refusal here leaves a popup already on screen alone.
void CrossPromoManager::ShowPopup(int delay, bool isAnyScene) {
    if (!m_isActive || !m_popup || !m_persister || !m_isSystemAdsOn) return;
    if (!isAnyScene && !Contains(m_indexScenePopup, m_currentSceneIndex)) return;
    if (m_persister->StoredData().popups.empty()) return;
    m_popup->Show(delay);
}

void CrossPromoManager::DownloadJson() {
    if (!m_isActive || !m_persister) return;
    if (m_isDownloading) {
        Log::Info("cross promo : try to load json, but still downloading last request");
        return;
    }
    if (m_jsonURL.empty()) {
        Log::Info("cross promo : empty json url");
        return;
    }
    // Checked last, because a passed check also records the time of the attempt. Placed earlier, a
    // request refused for another reason would use up the interval.
    if (!m_persister->IsIntervalValid(m_loadJsonInterval)) {
        Log::Info("cross promo : try to load json, but interval too short");
        return;
    }
    // Set before the routine starts; each way out of Download has to clear it, or no later
    // download could begin.
    m_isDownloading = true;
    Platform::World::Current()->StartRoutine(Download(), this);
}

// Ends a failed run and resets the attempt time, so the next scene change may try again without
// waiting. It relies on m_persister, which DownloadJson has checked.
void CrossPromoManager::Fail(const std::string& line) {
    Log::Error(line);
    m_isImagesDownloadFailed = true;
    m_isDownloading = false;
    m_persister->OnLoadFailed();
}

Platform::Routine CrossPromoManager::Download() {
    if (Platform::Http::Offline()) {
        // A run without downloads (random play, the scene tool) is no failed service: what the
        // data folder keeps is shown, quietly.
        Log::Info("cross promo : downloads are off in this run");
        m_isImagesDownloadFailed = true;
        m_isDownloading = false;
        m_persister->OnLoadFailed();
        co_return;
    }
    if (!CrossPromoUtils::IsFetchable(m_jsonURL)) {
        Fail("cross promo : Json Load Failed: only https addresses are fetched: " + m_jsonURL);
        co_return;
    }
    auto json = Platform::Http::GetText(m_jsonURL, Limits(m_jsonURL, kMaxDescriptionBytes));
    Log::Info("cross promo : try to load json ");
    while (!json->Done()) co_await Platform::NextFrame{};
    if (!json->Succeeded()) {
        Fail("cross promo : Json Load Failed" + json->Error());
        co_return;
    }
    Log::Info("cross promo : load json  success");
    std::string parseError;
    // An unreadable description does not go through Fail: the attempt time stands, and the same
    // text is not fetched again until the interval has passed.
    if (!m_persister->SetDownloadedData(json->Body(), &parseError)) {
        Log::Error("cross promo : the description could not be read: " + parseError);
        m_isDownloading = false;
        co_return;
    }
    // The text has been read into the persister, so it need not be held while the images load.
    json.reset();

    m_isImagesDownloadFailed = false;
    m_isDifferentVersion = false;
    const CrossPromoPersisterData& stored = m_persister->StoredData();
    // A copy, unlike stored: the loop pauses between frames and points into this list, which must
    // not change under it.
    const CrossPromoPersisterData downloaded = m_persister->DownloadedData();
    struct List {
        const char* name;
        const std::vector<IconData>* got;
        const std::vector<IconData>* kept;
    };
    for (const List& list :
         {List{"banners", &downloaded.banners, &stored.banners}, List{"popups", &downloaded.popups, &stored.popups}}) {
        Log::Info(std::string("cross promo : Start downloading, Image ") +
                  (list.got == &downloaded.banners ? "banner" : "popup") +
                  " total : " + std::to_string(list.got->size()));
        // A different length is enough to count as a change: two stored banners against three
        // downloaded. Equal lengths are compared entry by entry below, so [A, B] becoming [B, A]
        // counts too. Once set, the flag holds for both lists.
        if (!m_isDifferentVersion && !CrossPromoPersister::IsTotalDataSimilar(*list.kept, *list.got))
            m_isDifferentVersion = true;
        for (std::size_t i = 0; i < list.got->size(); ++i) {
            const IconData& icon = (*list.got)[i];
            if (!m_isDifferentVersion && !CrossPromoPersister::IsInStoredData(*list.kept, icon, static_cast<int>(i)))
                m_isDifferentVersion = true;
            const std::string fileName = CrossPromoUtils::GetFileName(icon.img);
            if (fileName.empty()) {
                // insert reports whether the address is new, so each bad one is logged once
                // however often the description is loaded. The run goes on with the other icons.
                if (m_refusedNames.insert(icon.img).second)
                    Log::Error("cross promo : the image name of \"" + icon.img +
                               "\" is not a plain file name; its icon stays hidden");
                continue;
            }
            const std::string file = std::string(m_folderName) + "/" + fileName;
            Platform::World* w = Platform::World::Current();
            // Images kept by a run that failed later are skipped too, so a retry fetches only what
            // is lacking. A changed picture needs a new file name to be picked up.
            if (w->Data().Exists(file)) continue;  // never fetched twice under one name
            Log::Info(std::string("cross promo : Load Icon ") + list.name + " " + std::to_string(i) +
                      " - fileName : " + fileName);
            if (!CrossPromoUtils::IsFetchable(icon.img)) {
                // One failed image ends the run. The stored list is not yet touched, so the views
                // keep the earlier apps.
                Fail("cross promo : Load Failed: only https addresses are fetched: " + icon.img);
                m_persister->CleanDownloadedData();
                co_return;
            }
            auto image = Platform::Http::GetImage(icon.img, Limits(icon.img, kMaxImageBytes));
            while (!image->Done()) co_await Platform::NextFrame{};
            if (!image->Succeeded()) {
                Fail("cross promo : Load Failed" + image->Error());
                m_persister->CleanDownloadedData();
                co_return;
            }
            // The decoded picture is encoded anew, so the file holds a PNG whatever format was
            // served.
            const std::string png = Platform::EncodePng(image->Image());
            if (png.empty() || !w->Data().Write(file, png)) {
                Fail("cross promo : Load Failed: the image could not be kept as " + file);
                m_persister->CleanDownloadedData();
                co_return;
            }
        }
    }
    // Order matters: OnLoadSuccess replaces the stored list, the views then reread it with the
    // images already on disk, and ShowBanner last shows a banner that had no apps before or hides
    // one that has lost them.
    if (m_isDifferentVersion) {
        Log::Info("cross promo : refresh stored json");
        m_persister->OnLoadSuccess();
        if (m_banner) m_banner->RefreshIcons();
        if (m_popup) m_popup->RefreshIcon();
        ShowBanner(0);
    }
    m_isDownloading = false;
    // Only now, since OnLoadSuccess saves from the downloaded list.
    m_persister->CleanDownloadedData();
}

}  // namespace CrossPromo
