/*
 * Simulates ad networks inside the current world: one host component holds each network's settings
 * and flags, a queue of delayed callbacks and the single ad on screen. Load queues a callback that
 * sets the ready flag; Show consumes that flag and raises the overlay; Update times the ad and
 * then delivers the callbacks that are due. Close ends the ad, whether by button or timeout, and
 * hands the result to the caller. Callbacks may call back into the host, so state is moved out or
 * reset before they run.
 */
#include "monetization/sdk/StandInAds.h"

#include <algorithm>
#include <cassert>

#include <nlohmann/json.hpp>

#include "generic/PointerTriggerExt.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/PointerEvents.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace Brisolen::Monetization::Sdk {

namespace {

constexpr const char* kHostName = "AdStandIns";

Platform::SceneObject* AddElement(Platform::World& w, const std::string& name, Platform::SceneObject* parent,
                                  Platform::Vector2 pos, Platform::Vector2 size) {
    Platform::SceneObject* o = w.CreateObject(name, parent);
    o->GetRect()->SetAnchoredPosition(pos);
    o->GetRect()->SetSize(size);
    return o;
}

Platform::Image* AddImage(Platform::SceneObject* o, Platform::Color color, const char* sprite = nullptr) {
    auto* img = o->AddComponent<Platform::Image>();
    img->color = color;
    if (sprite) img->sprite = Platform::Resources::Get().LoadSprite(sprite);
    return img;
}

Platform::Text* AddText(Platform::SceneObject* o, int size, Platform::Color color) {
    auto* t = o->AddComponent<Platform::Text>();
    t->fontSize = size;
    t->color = color;
    // Lets a touch pass through the label to whatever lies beneath it.
    t->catchesTouches = false;
    return t;
}

// A colour of the network's own, so that the waterfall can be told apart on screen.
Platform::Color BrandColour(const std::string& network) {
    // FNV-1a over the name's bytes, relying on unsigned wrap-around. A name keeps its colour from
    // run to run, though two names may share one.
    unsigned h = 2166136261u;
    for (const char c : network) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    static const Platform::Color palette[] = {
        {0.20f, 0.55f, 0.90f, 1.f}, {0.95f, 0.55f, 0.15f, 1.f}, {0.30f, 0.70f, 0.35f, 1.f}, {0.75f, 0.35f, 0.80f, 1.f}};
    // The divisor must match the number of palette entries.
    return palette[h % 4];
}

}  // namespace

// Searches only the objects kept across scene loads, and ignores a host whose object is already
// destroyed.
StandInAdHost* StandInAdHost::Find() {
    Platform::World* w = Platform::World::Current();
    if (!w) return nullptr;
    if (Platform::SceneObject* root = w->Scenes().Kept().FindRoot(kHostName))
        if (auto* host = root->GetComponent<StandInAdHost>(); host && !root->IsDestroyed()) return host;
    return nullptr;
}

StandInAdHost& StandInAdHost::Get() {
    if (StandInAdHost* host = Find()) return *host;
    Platform::World* w = Platform::World::Current();
    assert(w && "the stand-in ad networks need a current world");
    Platform::SceneObject* root = w->CreateObject(kHostName);
    root->AddComponent<Platform::Canvas>()->drawOrder = kCanvasOrder;
    auto* scaler = root->AddComponent<Platform::CanvasScaler>();
    scaler->referenceResolution = {1920.f, 1080.f};
    scaler->match = 0.5f;
    // Needed for Find as well as for survival: an object outside the kept set would not be found,
    // and the next Get would build a second host.
    w->Scenes().KeepAcrossLoads(root);
    auto* host = root->AddComponent<StandInAdHost>();
    // Read before the host is handed out, so the first call already sees the file's values.
    host->ReadSettings();
    return *host;
}

void StandInAdHost::ReadSettings() {
    auto text = Platform::World::Current()->Data().Read(kSettingsFile);
    if (!text) return;
    // Exceptions are turned off, so malformed text comes back as a discarded value and is handled
    // below.
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Platform::Log::Error(std::string(kSettingsFile) +
                             ": expected {\"<network>\": {\"fill\": true, ...}}; using defaults");
        return;
    }
    for (auto& item : j.items()) {
        const nlohmann::json& v = item.value();  // named, not bound: lambdas below capture it
        const std::string& network = item.key();
        if (!v.is_object()) continue;
        NetworkSettings& s = m_networks[network].settings;
        // A missing key or a value of the wrong type leaves the default: {"fill": "no"} keeps fill
        // true.
        auto flag = [&entry = v](const char* key, bool& out) {
            if (auto it = entry.find(key); it != entry.end() && it->is_boolean()) out = it->get<bool>();
        };
        flag("fill", s.fill);
        flag("initFails", s.initFails);
        flag("showFails", s.showFails);
        // Held within 0 to 30 seconds: -1 becomes 0 and 45 becomes 30.
        if (auto it = v.find("callbackDelay"); it != v.end() && it->is_number())
            s.callbackDelay = std::clamp(it->get<float>(), 0.f, 30.f);
    }
}

// Creates the network with default settings on first mention. The reference stays valid as other
// networks are added, because map entries do not move.
NetworkSettings& StandInAdHost::Settings(const std::string& network) { return m_networks[network].settings; }

void StandInAdHost::Later(const std::string& network, std::function<void()> fn, std::weak_ptr<char> receiver) {
    Platform::World* w = Platform::World::Current();
    // A default receiver is expired from the start, which marks the callback as unwatched, and
    // Update then runs it unconditionally.
    const bool watched = !receiver.expired();
    // The frame bound keeps even a zero delay out of the current frame. Queued at 10.0 s on frame
    // 600 with a delay of 0.25, it runs at 10.25 s or later, and not before frame 601.
    m_pending.push_back({w->Now() + static_cast<double>(Settings(network).callbackDelay), w->FrameCount() + 1,
                         std::move(fn), std::move(receiver), watched});
}

Platform::Delegate<const std::string&>& StandInAdHost::Event(const std::string& network, const std::string& name) {
    // Created on first use; the reference holds until OnDestroy clears the map.
    return m_events[network + "." + name];
}

bool StandInAdHost::IsInitialised(const std::string& network) const {
    auto it = m_networks.find(network);
    return it != m_networks.end() && it->second.initialised;
}

void StandInAdHost::SetInitialised(const std::string& network) { m_networks[network].initialised = true; }

bool StandInAdHost::IsLoaded(const std::string& network, const std::string& placement) const {
    auto it = m_networks.find(network);
    if (it == m_networks.end()) return false;
    auto p = it->second.loaded.find(placement);
    // A used-up placement keeps its entry with the value false, so finding the entry is not
    // enough.
    return p != it->second.loaded.end() && p->second;
}

void StandInAdHost::Load(const std::string& network, const std::string& placement, std::function<void(bool)> onDone) {
    Network& n = m_networks[network];
    auto& waiting = n.loading[placement];
    // An empty onDone is stored too, because the list's size is what shows that a load is under
    // way.
    waiting.push_back(std::move(onDone));
    if (waiting.size() > 1) return;  // joined the load under way
    Later(network, [this, network, placement] {
        Network& net = m_networks[network];
        // The fill setting is read on delivery, so a test can still change it after Load was
        // called. A failed load leaves an earlier ready flag as it was.
        const bool ok = net.settings.fill;
        if (ok) net.loaded[placement] = true;
        // The list is taken out and its entry erased before the callbacks run, so one that loads
        // the same placement again starts a fresh load instead of joining this finished one.
        auto done = std::move(net.loading[placement]);
        net.loading.erase(placement);
        for (auto& fn : done)
            if (fn) fn(ok);
    });
}

bool StandInAdHost::Show(const std::string& network, const std::string& placement, bool rewarded,
                         std::function<void(ShowEnd)> onEnd) {
    // Refused before the flag is touched, so a placement stays ready when another ad is in the
    // way.
    if (m_showing.active || !IsLoaded(network, placement)) return false;
    // Used up even when showFails then refuses the show; the caller has to load again.
    m_networks[network].loaded[placement] = false;
    if (Settings(network).showFails) return false;
    if (!m_overlay) BuildOverlay();
    m_showing = {true, rewarded, network, 0.f, std::move(onEnd)};
    m_title->SetText(network);
    m_caption->SetText(rewarded ? "rewarded test ad" : "test ad");
    m_banner->SetColor(BrandColour(network));
    // The overlay is reused, so the button may still be active from the previous ad.
    m_close->SetActive(false);
    m_overlay->SetActive(true);
    return true;
}

void StandInAdHost::Close(ShowEnd how) {
    if (!m_showing.active) return;
    // The state is reset and the overlay hidden before onEnd runs, so onEnd may show the next ad.
    // In the other order, that new ad would be wiped or hidden.
    auto onEnd = std::move(m_showing.onEnd);
    m_showing = {};
    m_overlay->SetActive(false);
    if (onEnd) onEnd(how);
}

void StandInAdHost::ShowBanner(const std::string& network) {
    Platform::World& w = *Platform::World::Current();
    // Built on the first call and kept; later calls only switch it on.
    if (!m_bannerStrip) {
        m_bannerStrip = w.CreateObject("Banner", Owner());
        Platform::ElementRect* r = m_bannerStrip->GetRect();
        r->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        r->SetPivot({0.5f, 1.f});
        r->SetSize({728.f, 90.f});
        r->SetAnchoredPosition({0.f, 0.f});
        AddImage(m_bannerStrip, BrandColour(network));
        AddText(AddElement(w, "Network", m_bannerStrip, {0.f, 0.f}, {700.f, 80.f}), 36, {1.f, 1.f, 1.f, 1.f})
            ->SetText(network + " test banner");
    }
    m_bannerStrip->SetActive(true);
}

void StandInAdHost::HideBanner() {
    if (m_bannerStrip) m_bannerStrip->SetActive(false);
}

void StandInAdHost::BuildOverlay() {
    Platform::World& w = *Platform::World::Current();
    m_overlay = w.CreateObject("Ad", Owner());
    Platform::ElementRect* full = m_overlay->GetRect();
    full->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    full->SetSize({0.f, 0.f});
    AddImage(m_overlay, {0.08f, 0.09f, 0.16f, 0.96f});  // catches every touch: the room below is not played

    Platform::SceneObject* panel = AddElement(w, "Panel", m_overlay, {0.f, 0.f}, {1100.f, 760.f});
    AddImage(panel, {0.99f, 0.96f, 0.89f, 1.f});
    Platform::SceneObject* banner = AddElement(w, "Banner", panel, {0.f, 310.f}, {1100.f, 140.f});
    m_banner = AddImage(banner, {0.2f, 0.55f, 0.9f, 1.f});
    m_title = AddText(AddElement(w, "Network", banner, {0.f, 0.f}, {900.f, 120.f}), 64, {1.f, 1.f, 1.f, 1.f});
    Platform::SceneObject* picture = AddElement(w, "Picture", panel, {0.f, -10.f}, {420.f, 420.f});
    AddImage(picture, {1.f, 1.f, 1.f, 1.f}, "sprites/ads/standin");
    m_caption = AddText(AddElement(w, "Caption", panel, {0.f, -290.f}, {900.f, 70.f}), 40, {0.35f, 0.33f, 0.3f, 1.f});
    // A child of the overlay, not of the panel. Its position is 10 past half of the panel's 1100
    // by 760 size on each axis.
    m_close = AddElement(w, "Close", m_overlay, {0.f, 0.f}, {120.f, 120.f});
    m_close->GetRect()->SetAnchoredPosition({560.f, 390.f});
    AddImage(m_close, {1.f, 1.f, 1.f, 1.f}, "sprites/ads/close");
    // Closing by the button counts as Skipped however long the ad has run, so a rewarded ad pays
    // only when it times out.
    PointerTriggerExt::AddPointerTriggerListener(
        m_close->AddComponent<Platform::PointerEventTrigger>(), Platform::PointerEventType::PointerClick,
        [this](const Platform::PointerEventData&) { Close(ShowEnd::Skipped); }, this);
}

void StandInAdHost::Update(float dt) {
    if (m_showing.active) {
        m_showing.time += dt;
        if (m_showing.time >= kCloseAfter && !m_close->Active()) m_close->SetActive(true);
        // A single long step can pass both limits at once; the ad then completes without the
        // button being seen. Callbacks queued by onEnd wait for a later frame.
        if (m_showing.time >= kShowFor) Close(ShowEnd::Completed);
    }
    if (m_pending.empty()) return;
    Platform::World* w = Platform::World::Current();
    // Due entries are moved out first, because a callback may call Later and grow m_pending, which
    // would invalidate the iterators. They run in the order they were queued, not by due time.
    std::vector<Pending> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // The small tolerance absorbs rounding in the comparison of times.
        if (it->frame <= w->FrameCount() && it->due <= w->Now() + 1e-6) {
            due.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // A callback may end another receiver's life: each is checked just before it runs.
    for (Pending& p : due)
        if (!p.watched || !p.receiver.expired()) p.fn();
}

void StandInAdHost::OnDestroy() {
    // Drops queued callbacks unrun, along with the references to this host that they captured. An
    // ad on screen ends without its onEnd being called.
    m_pending.clear();
    m_events.clear();
    m_showing = {};
}

}  // namespace Brisolen::Monetization::Sdk
