#include "monetization/CrossPromoManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/BrisEngine.h"
#include "monetization/CrossPromoBanner.h"
#include "monetization/CrossPromoPersister.h"
#include "monetization/CrossPromoPopup.h"
#include "monetization/CrossPromoUtils.h"
#include "platform/sdl/ImageCodec.h"
#include "scene/SceneFile.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using namespace CrossPromo;

namespace {

std::string Png(int w, int h) {
    Platform::DecodedImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200)};
    return Platform::EncodePng(img);
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A world whose engine carries the persisters, the make-believe system and the shipped cross
// promotion, its description served from a loopback server; two scenes, 0 and 1.
struct Promo : ::testing::Test {
    Testing::LoopbackServer server;
    std::string data = Testing::MakeTempFolder("promo-data");
    std::unique_ptr<Testing::TestWorld> t;
    CrossPromoManager* manager = nullptr;

    ~Promo() override {
        t.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    void ServeIcon(const std::string& name, const std::string& bytes) {
        server.Serve("/img/" + name, {.body = bytes, .contentType = "image/png"});
    }
    std::string Icon(const std::string& name, const std::string& url = "market://details?id=app") {
        return R"({"img": ")" + server.Url("/img/" + name) + R"(", "url": ")" + url + R"("})";
    }
    void Describe(const std::vector<std::string>& banners, const std::vector<std::string>& popups = {}) {
        auto join = [](const std::vector<std::string>& v) {
            std::string s;
            for (auto& e : v) s += (s.empty() ? "" : ",") + e;
            return s;
        };
        server.Serve("/promo.json", {.body = "{\"banners\": [" + join(banners) + "], \"popups\": [" + join(popups) + "]}"});
    }
    void Start(bool ads = true) {
        t.reset();
        t = std::make_unique<Testing::TestWorld>(Testing::TestWorldOptions{
            .moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"}, .dataFolder = data, .seed = 5, .firstLaunch = true,
            .promoUrl = server.Url("/promo.json")});
        Brisolen::Scene::Install(t->World());
        std::string prefab = ReadFile(BRISOLEN_SOURCE_DIR "/content/prefabs/prompts/cross_promo.prefab.json");
        const std::string interval = "\"m_loadJsonInterval\": 300";
        prefab.replace(prefab.find(interval), interval.size(), "\"m_loadJsonInterval\": 0");
        t->WriteContent("prefabs/test/cross_promo.prefab.json", prefab);
        t->WriteContent("prefabs/test/persisters.prefab.json", R"({"name": "Persisters",
            "components": [{"type": "GamePersisters"}, {"type": "ZrlPersister"}, {"type": "CrossPromoPersister"}]})");
        const std::string scene = R"({"name": "%", "objects": [{"name": "Engine", "components": [
            {"type": "Canvas", "drawOrder": 10000}, {"type": "CanvasScaler", "referenceResolution": [1920, 1080]},
            {"type": "BrisEngine", "m_systemTemplates": [{"prefab": "prefabs/test/persisters"}, {"prefab": "prefabs/systems/zrl_system"},
              {"prefab": "prefabs/test/cross_promo"}]}]}]})";
        for (const char* name : {"zero", "one"}) {
            std::string s = scene;
            s.replace(s.find('%'), 1, name);
            t->WriteContent(std::string("scenes/") + name + ".scene.json", s);
        }
        t->World().Scenes().SetBuildList({"zero", "one"});
        ASSERT_TRUE(t->World().LoadSceneNow("zero"));
        manager = Brisolen::Core::BrisEngine::Instance()->GetSystem<CrossPromoManager>();
        ASSERT_NE(manager, nullptr) << (t->Log().Errors().empty() ? "" : t->Log().Errors().front());
        manager->SetAdsStatus(ads);
        Settle();
    }
    // Frames until the download run has ended, however long the loopback answers take (a
    // frame here is far quicker than a request), then past the 2 s delayed shows.
    void Settle() {
        t->Step();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (manager->IsDownloading() && std::chrono::steady_clock::now() < giveUp) {
            t->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(manager->IsDownloading());
        t->StepSeconds(2.5f);
    }
    void Change(const char* scene) {
        t->World().Scenes().LoadScene(scene);
        t->Step();
        Settle();
    }
    CrossPromoBanner* Banner() { return manager->m_banner; }
    CrossPromoPopup* Popup() { return manager->m_popup; }
    std::string Stored() { return ReadFile(fs::path(data) / "crosspromo.txt"); }
    int Shown() {
        int n = 0;
        for (BannerIcon* i : Banner()->m_icons) n += i->Owner()->Active() ? 1 : 0;
        return n;
    }
};

TEST_F(Promo, AFirstLaunchWithoutTheServerShowsNothingAndEverySceneChangeTriesAgain) {
    Start();
    EXPECT_TRUE(t->Log().Contains("cross promo : cross promo doesnt exist, create new"));
    EXPECT_EQ(Stored(), R"({"banners":[],"popups":[]})");
    EXPECT_FALSE(Banner()->IsVisible());
    EXPECT_FALSE(Popup()->IsVisible());
    EXPECT_EQ(t->Log().Count("cross promo : Json Load Failed"), 1u);
    Change("one");
    Change("zero");
    EXPECT_EQ(t->Log().Count("cross promo : Json Load Failed"), 3u);
}

TEST_F(Promo, TheDescriptionIsStoredAgainOnlyWhenItDiffersAndASharedImageNameIsFetchedOnce) {
    ServeIcon("a.png", Png(8, 8));
    ServeIcon("b.png", Png(8, 8));
    Describe({Icon("a.png"), Icon("b.png?raw=1"), Icon("a.png", "market://other")});
    Start();
    EXPECT_EQ(t->Log().Count("cross promo : refresh stored json"), 1u);
    EXPECT_TRUE(fs::exists(fs::path(data) / "crosspromo" / "a.png"));
    EXPECT_TRUE(fs::exists(fs::path(data) / "crosspromo" / "b.png"));
    const int hits = server.Hits();
    EXPECT_EQ(hits, 3);  // the description and two images: the third entry shares "a.png"
    EXPECT_TRUE(Banner()->IsVisible());
    EXPECT_EQ(Shown(), 3);

    Change("one");  // identical
    EXPECT_EQ(t->Log().Count("cross promo : refresh stored json"), 1u);
    Describe({Icon("a.png"), Icon("b.png?raw=1"), Icon("a.png", "market://changed")});
    Change("zero");  // one url differs
    EXPECT_EQ(t->Log().Count("cross promo : refresh stored json"), 2u);
    Describe({Icon("b.png?raw=1"), Icon("a.png"), Icon("a.png", "market://changed")});
    Change("one");  // the same entries in another order
    EXPECT_EQ(t->Log().Count("cross promo : refresh stored json"), 3u);
    EXPECT_EQ(server.Hits(), hits + 3);  // descriptions only: no image fetched again
}

TEST_F(Promo, IconsAreSpreadEvenlyAndTheBannerShowsOnlyInSceneZero) {
    ServeIcon("a.png", Png(8, 8));
    Describe({Icon("a.png"), Icon("a.png"), Icon("a.png"), Icon("a.png"), Icon("a.png")});
    Start();
    ASSERT_EQ(Shown(), 3);  // 3 slots for 5 banners
    const float l = Banner()->Owner()->GetRect()->RectSize().x, s = 84.f, g = (l - 3 * s) / 4;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(Banner()->m_icons[k]->GetX(), g + s / 2 + k * (s + g) - l / 2, 0.01f);
    EXPECT_NEAR(Banner()->m_icons[0]->GetY(), 8.f + s / 2 - 50.f, 0.01f);
    Change("one");
    EXPECT_FALSE(Banner()->IsVisible());

    Describe({Icon("a.png")});
    Change("zero");
    ASSERT_EQ(Shown(), 1);
    EXPECT_NEAR(Banner()->m_icons[0]->GetX(), 0.f, 0.01f);
}

TEST_F(Promo, ThePopupSkipsTheStartSceneNeedsAdsAndClosingMovesToTheNextApp) {
    ServeIcon("a.png", Png(8, 8));
    ServeIcon("b.png", Png(8, 8));
    Describe({}, {Icon("a.png", "market://a"), Icon("b.png", "market://b")});
    Start();
    EXPECT_FALSE(Popup()->IsVisible());  // the scene the app started in
    Change("one");
    EXPECT_FALSE(Popup()->IsVisible());  // not a popup scene
    Change("zero");
    ASSERT_TRUE(Popup()->IsVisible());
    EXPECT_EQ(Popup()->m_icon->Url(), "market://a");
    t->Tap(Popup()->m_closeButton);
    EXPECT_FALSE(Popup()->IsVisible());
    EXPECT_EQ(Popup()->m_icon->Url(), "market://b");
    manager->SetAdsStatus(false);
    Change("one");
    Change("zero");
    EXPECT_FALSE(Popup()->IsVisible());
}

TEST_F(Promo, WhatComesFromOutsideIsBoundedAndNothingIsWrittenOutsideItsFolder) {
    struct Case { const char* name; std::string img; std::string served; std::string bytes; const char* log; };
    const std::string img = server.Url("/img/");
    const Case cases[] = {
        {"dot dot", img + "..", "/img/x", Png(4, 4), "is not a plain file name"},
        {"an escaped folder", img + "a%2F..%2Fb.png", "/img/x", Png(4, 4), "is not a plain file name"},
        {"backslashes", img + "..\\\\escape.png", "/img/x", Png(4, 4), "is not a plain file name"},
        {"NUL", img + "a\\u0000b.png", "/img/x", Png(4, 4), "is not a plain file name"},
        {"300 characters", img + std::string(300, 'x') + ".png", "/img/x", Png(4, 4), "is not a plain file name"},
        {"a file address", "file:///etc/passwd", "/img/x", Png(4, 4), "only https addresses are fetched"},
        {"oversized image", img + "big.png", "/img/big.png", Png(2000, 2000), "over the limit of 1024"},
        {"truncated image", img + "cut.png", "/img/cut.png", Png(8, 8).substr(0, 40), "could not be decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        server.Serve(c.served, {.body = c.bytes, .contentType = "image/png"});
        server.Serve("/promo.json", {.body = R"({"banners": [{"img": ")" + c.img + R"(", "url": "market://x"}], "popups": []})"});
        Start();
        EXPECT_TRUE(t->Log().Contains(c.log));
        EXPECT_EQ(Shown(), 0);
        EXPECT_TRUE(fs::is_empty(fs::path(data) / "crosspromo"));
        for (auto& e : fs::directory_iterator(data)) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name == "crosspromo" || name.rfind("zrldata.txt", 0) == 0 || name.rfind("crosspromo.txt", 0) == 0) << name;
        }
    }
    server.Serve("/promo.json", {.body = std::string(1u << 20, ' ')});  // a 1 MiB description
    Start();
    EXPECT_TRUE(t->Log().Contains("over the size limit"));
    EXPECT_EQ(Stored(), R"({"banners":[],"popups":[]})");
}

TEST_F(Promo, AServerThatNeverAnswersEndsInTheTimeLimitWhileFramesGoOn) {
    Testing::LoopbackServer::Answer never{.body = "{}"};
    never.held = true;  // answered only when the test ends: the time limit alone ends the request
    server.Serve("/promo.json", never);
    CrossPromoManager::OverrideTimeoutMs(150);
    Start();
    EXPECT_TRUE(t->Log().Contains("timed out"));
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(fs::is_empty(fs::path(data) / "crosspromo"));
    Change("one");  // the game plays on, and the next scene change tries again
    EXPECT_GE(server.Hits(), 2);
    CrossPromoManager::OverrideTimeoutMs(std::nullopt);
}

TEST_F(Promo, OnlyHttpsAndLoopbackAddressesAreFetched) {
    Testing::TestWorld headless;
    EXPECT_TRUE(CrossPromoUtils::IsFetchable("https://example.org/a.json"));
    EXPECT_TRUE(CrossPromoUtils::IsFetchable(server.Url("/a.json")));
    EXPECT_FALSE(CrossPromoUtils::IsFetchable("http://example.org/a.json"));
    EXPECT_FALSE(CrossPromoUtils::IsFetchable("file:///etc/passwd"));
    EXPECT_FALSE(CrossPromoUtils::IsFetchable("javascript:alert(1)"));
    EXPECT_EQ(CrossPromoUtils::GetFileName("https://x/y/icon1.png?raw=1"), "icon1.png");
    EXPECT_EQ(CrossPromoUtils::GetFileName("https://x/.hidden"), "");
}

}  // namespace
