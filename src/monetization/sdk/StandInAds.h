#pragma once
// The shared machinery of the stand-in ad networks: on this machine there is no real ad SDK, so
// each network's SDK is a small stand-in with the calls the adapters make. They all run
// through one host, a component on an object kept across scene loads that
//  - delivers every SDK callback on a later frame (as a real SDK would, outside the caller's
//    call), after a delay of frame time;
//  - keeps each network's state (initialised, which placements are loaded);
//  - shows an ad as a full-screen placeholder on a canvas above every room: the network's
//    name, a picture and a close button that appears after kCloseAfter seconds; the ad closes
//    by that button or by itself after kShowFor seconds.
// What each network does is set by NetworkSettings: from "adnetworks.txt" in the data folder
// ({"AdMob": {"fill": false}, ...}) when the host is made, or by a test through Settings().
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Delegate.h"

namespace Brisolen::Monetization::Sdk {

// Kept by an SDK object or listener whose callbacks the host may deliver later: a callback
// whose receiver is gone by then is dropped.
class Lifeline {
public:
    std::weak_ptr<char> Watch() const { return m_alive; }

private:
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

struct NetworkSettings {
    bool fill = true;             // loads succeed (false: every load fails with "no fill")
    bool initFails = false;       // initialisation reports failure
    bool showFails = false;       // a show reports failure instead of showing
    float callbackDelay = 0.25f;  // seconds of frame time before a callback arrives (at least one frame)
};

// How a shown ad ended.
enum class ShowEnd { Completed, Skipped };

class StandInAdHost final : public Platform::Component {
    BRISOLEN_COMPONENT(StandInAdHost)
public:
    static constexpr float kCloseAfter = 2.f;  // seconds before the close button appears
    static constexpr float kShowFor = 5.f;     // seconds after which the ad closes by itself
    static constexpr const char* kSettingsFile = "adnetworks.txt";
    static constexpr int kCanvasOrder = 30000;  // above every room and prompt

    // The current world's host, made (and its settings read) on first use.
    static StandInAdHost& Get();
    // The current world's host if one was made.
    static StandInAdHost* Find();

    NetworkSettings& Settings(const std::string& network);

    // Runs fn on a later frame, after the network's callback delay; not at all once the
    // watched receiver is gone.
    void Later(const std::string& network, std::function<void()> fn, std::weak_ptr<char> receiver = {});
    // A network's named event (for SDKs whose events are global), empty per world.
    Platform::Delegate<const std::string&>& Event(const std::string& network, const std::string& name);

    bool IsInitialised(const std::string& network) const;
    void SetInitialised(const std::string& network);
    // Ready placements per network ("interstitial", "rewarded", a placement id).
    bool IsLoaded(const std::string& network, const std::string& placement) const;
    // Starts a load: on a later frame it becomes loaded (fill) and onDone(true) runs, or
    // onDone(false) with nothing loaded. A load while one is under way is joined.
    void Load(const std::string& network, const std::string& placement, std::function<void(bool)> onDone);
    // Shows a loaded ad at once (the placement is used up); onEnd runs on the frame it closes.
    // False when nothing is loaded or another ad is on screen.
    bool Show(const std::string& network, const std::string& placement, bool rewarded,
              std::function<void(ShowEnd)> onEnd);
    bool IsShowing() const { return m_showing.active; }
    // A banner strip along the top of the screen with the network's name (one at a time).
    void ShowBanner(const std::string& network);
    void HideBanner();
    bool IsBannerShowing() const { return m_bannerStrip && m_bannerStrip->Active(); }
    // What the ad on screen shows (the network's name), for tests.
    const std::string& ShowingNetwork() const { return m_showing.network; }
    // The close button of the ad on screen (inactive until kCloseAfter), or none.
    Platform::SceneObject* CloseButton() const { return m_close; }
    void Close(ShowEnd how);

    // Metadata and request settings the SDKs were given, in order ("category.key=value"), for tests.
    std::vector<std::string>& Sent() { return m_sent; }

    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;
    void OnDestroy() override;

private:
    struct Pending {
        double due = 0.0;     // frame time
        long long frame = 0;  // not before this frame
        std::function<void()> fn;
        std::weak_ptr<char> receiver;
        bool watched = false;
    };
    struct Network {
        NetworkSettings settings;
        bool initialised = false;
        std::map<std::string, bool> loaded;
        std::map<std::string, std::vector<std::function<void(bool)>>> loading;
    };
    struct Showing {
        bool active = false;
        bool rewarded = false;
        std::string network;
        float time = 0.f;
        std::function<void(ShowEnd)> onEnd;
    };
    void ReadSettings();
    void BuildOverlay();

    std::map<std::string, Network> m_networks;
    std::map<std::string, Platform::Delegate<const std::string&>> m_events;
    std::vector<Pending> m_pending;
    Showing m_showing;
    std::vector<std::string> m_sent;
    Platform::SceneObject* m_overlay = nullptr;
    Platform::SceneObject* m_close = nullptr;
    Platform::Image* m_banner = nullptr;
    Platform::SceneObject* m_bannerStrip = nullptr;
    Platform::Text* m_title = nullptr;
    Platform::Text* m_caption = nullptr;
};

}  // namespace Brisolen::Monetization::Sdk
