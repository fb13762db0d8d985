#pragma once
// Cross promotion: the studio's other apps in a banner along one edge and in a popup, from a
// description downloaded from m_jsonUrl... and kept in "crosspromo.txt" with its icon images
// in the "crosspromo/" folder of the data folder (so the banner shows at the next launch
// before any download). Downloads run as a routine, one step a frame, at start and at scene
// changes at most every m_loadJsonInterval seconds; every icon link goes through the parental
// gate.
//
// What comes from outside is bounded: only https addresses are fetched (plain http to this
// machine in headless runs), redirects stay on https, 10 s at most a request, 256 KiB for the
// description, 2 MiB and 1,024 x 1,024 pixels for an image; an image name that is not plain
// (letters, digits, '.', '-', '_', at most 64 characters, not starting with '.') is refused and
// its icon stays hidden. Nothing is written outside "crosspromo/".
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "monetization/CrossPromoData.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Brisolen::Zarlo {
class ZrlSystem;
}

namespace CrossPromo {

class CrossPromoBanner;
class CrossPromoPersister;
class CrossPromoPopup;

class CrossPromoManager final : public Platform::Component, public Brisolen::Core::ISystem {
    BRISOLEN_COMPONENT(CrossPromoManager)
public:
    static constexpr const char* m_folderName = "crosspromo";
    static constexpr long kTimeoutMs = 10000;
    static constexpr std::size_t kMaxDescriptionBytes = 256u << 10;
    static constexpr std::size_t kMaxImageBytes = 2u << 20;
    static constexpr int kMaxImageSide = 1024;

    bool m_isActive = false;
    std::string m_jsonUrlIOS;
    std::string m_jsonUrlAndroid;
    std::string m_jsonUrlAmazon;
    int m_loadJsonInterval = 300;  // seconds between two download attempts at least
    CrossPromoBanner* m_banner = nullptr;
    CrossPromoPopup* m_popup = nullptr;
    std::vector<int> m_indexSceneBanner;  // scene indices that show the banner (empty: 0)
    std::vector<int> m_indexScenePopup;   // scene indices that show the popup (empty: 0)

    void InitSystem() override;
    void StartSystem(Brisolen::Core::BrisEngine* gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    void DownloadJson();
    void ShowBanner(int delay);
    void ShowPopup(int delay) { ShowPopup(delay, false); }
    void ShowPopup(int delay, bool isAnyScene);
    void SetAdsStatus(bool adStatus) { m_isSystemAdsOn = adStatus; }
    // The time limit of each request: the world's promoTimeoutMs, else kTimeoutMs.
    static long TimeoutMs();
    bool IsDownloading() const { return m_isDownloading; }

    void VisitFields(Platform::FieldVisitor& v) override;

private:
    Platform::Routine Download();
    void Fail(const std::string& line);

    Brisolen::Zarlo::ZrlSystem* m_system = nullptr;
    CrossPromoPersister* m_persister = nullptr;
    std::string m_jsonURL;
    int m_currentSceneIndex = 0;
    bool m_isImagesDownloadFailed = false;
    bool m_isDifferentVersion = false;
    bool m_isGameStart = false;
    bool m_isDownloading = false;
    bool m_isSystemAdsOn = false;
    bool m_hideAdText = false;
    std::set<std::string> m_refusedNames;  // image addresses already reported as unusable
};

}  // namespace CrossPromo
