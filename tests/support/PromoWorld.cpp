/*
 * Launches a small two-scene game around the cross promotion and waits out its downloads, so tests
 * can look at banner icons and stored data in a settled state. Start replaces any earlier world,
 * writes prefabs and scenes, loads "zero" and settles; Change moves to another scene and settles
 * again. The server and the data folder outlast each world, which is how a relaunch is played.
 */
#include "support/PromoWorld.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "core/BrisEngine.h"
#include "monetization/CrossPromoBanner.h"
#include "platform/WholeFile.h"
#include "platform/sdl/ImageCodec.h"
#include "scene/SceneFile.h"

namespace fs = std::filesystem;

namespace Testing {

std::string PromoPng(int w, int h) {
    // Four bytes a pixel, all 200: a 2 x 3 image takes 24 bytes.
    Platform::DecodedImage img{
        w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 200)};
    return Platform::EncodePng(img);
}

PromoWorld::PromoWorld(LoopbackServer& server, std::string data) : m_server(server), m_data(std::move(data)) {}

PromoWorld::~PromoWorld() { Stop(); }

void PromoWorld::Stop() {
    // The manager belongs to the world, so the pointer is cleared first. Calling this with no
    // world does nothing, which lets Start and the destructor call it freely.
    m_manager = nullptr;
    m_world.reset();
}

// A failed ASSERT leaves only this function; the test that called it runs on.
void PromoWorld::Start(bool ads) {
    Stop();
    m_world = std::make_unique<TestWorld>(TestWorldOptions{.moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"},
                                                           .dataFolder = m_data,
                                                           .seed = 5,
                                                           .firstLaunch = true,
                                                           .promoUrl = m_server.Url("/promo.json"),
                                                           .promoTimeoutMs = timeoutMs,
                                                           .offline = offline});
    Brisolen::Scene::Install(m_world->World());
    // The shipped prefab, asking for its description at every scene change.
    std::string prefab =
        Platform::ReadWholeFile(BRISOLEN_SOURCE_DIR "/content/prefabs/prompts/cross_promo.prefab.json").bytes;
    const std::string interval = "\"m_loadJsonInterval\": 300";
    // Checked first because replace would throw on npos if the shipped prefab's interval were
    // written differently.
    ASSERT_NE(prefab.find(interval), std::string::npos);
    prefab.replace(prefab.find(interval), interval.size(), "\"m_loadJsonInterval\": 0");
    m_world->WriteContent("prefabs/test/cross_promo.prefab.json", prefab);
    m_world->WriteContent("prefabs/test/persisters.prefab.json", R"({"name": "Persisters",
        "components": [{"type": "GamePersisters"}, {"type": "ZrlPersister"}, {"type": "CrossPromoPersister"}]})");
    const std::string scene = R"({"name": "%", "objects": [{"name": "Engine", "components": [
        {"type": "Canvas", "drawOrder": 10000}, {"type": "CanvasScaler", "referenceResolution": [1920, 1080]},
        {"type": "BrisEngine", "m_systemTemplates": [{"prefab": "prefabs/test/persisters"}, {"prefab": "prefabs/systems/zrl_system"},
          {"prefab": "prefabs/test/cross_promo"}]}]}]})";
    for (const char* name : {"zero", "one"}) {
        std::string s = scene;
        s.replace(s.find('%'), 1, name);
        m_world->WriteContent(std::string("scenes/") + name + ".scene.json", s);
    }
    m_world->World().Scenes().SetBuildList({"zero", "one"});
    ASSERT_TRUE(m_world->World().LoadSceneNow("zero"));
    m_manager = Brisolen::Core::BrisEngine::Instance()->GetSystem<CrossPromo::CrossPromoManager>();
    // The manager can be missing without any logged error, so the list is tested before front().
    ASSERT_NE(m_manager, nullptr) << (m_world->Log().Errors().empty() ? "" : m_world->Log().Errors().front());
    m_manager->SetAdsStatus(ads);
    Settle();
}

// However long the loopback answers take: a frame here is far quicker than a request.
void PromoWorld::Settle() {
    // One frame lets a download begin; otherwise the loop could find none running and end at once.
    m_world->Step();
    // Real time, not game time: the server answers from its own thread, and the limit keeps a
    // stuck request from hanging the run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (m_manager->IsDownloading() && std::chrono::steady_clock::now() < giveUp) {
        m_world->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(m_manager->IsDownloading());
    m_world->StepSeconds(2.5f);
}

void PromoWorld::Change(const char* scene) {
    m_world->World().Scenes().LoadScene(scene);
    m_world->Step();
    Settle();
}

int PromoWorld::Shown() const {
    int n = 0;
    for (CrossPromo::BannerIcon* i : m_manager->m_banner->m_icons) n += i->Owner()->Active() ? 1 : 0;
    return n;
}

std::string PromoWorld::Stored() const {
    // Reads the folder and not the world, so it also works after Stop.
    return Platform::ReadWholeFile((fs::path(m_data) / "crosspromo.txt").string()).bytes;
}

}  // namespace Testing
