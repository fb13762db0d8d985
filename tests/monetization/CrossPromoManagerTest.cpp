/*
 * Runs the cross promotion against a loopback server and a data folder on disk. A test sets up
 * what the server answers, calls Start, which already fetches once, and then changes scenes, each
 * change fetching the description again. Results are read from the banner and popup, the log, the
 * stored description, the icon folder and the server's hit count. Answers and options such as
 * offline or timeoutMs therefore have to be set before the Start or Change that should meet them.
 */
#include "monetization/CrossPromoManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "monetization/CrossPromoBanner.h"
#include "monetization/CrossPromoPersister.h"
#include "monetization/CrossPromoPopup.h"
#include "monetization/CrossPromoUtils.h"
#include "platform/Http.h"
#include "support/LoopbackServer.h"
#include "support/PromoWorld.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using namespace CrossPromo;

namespace {

std::string Png(int w, int h) { return Testing::PromoPng(w, h); }

// Member order matters: promo is built from server and data, and data refers into folder, so those
// come first. The destructor stops promo while the server and the folder still exist.
struct Promo : ::testing::Test {
    Testing::LoopbackServer server;
    Testing::TempFolder folder{"promo-data"};
    const std::string& data = folder.Path();
    Testing::PromoWorld promo{server, data};
    Testing::TestWorld* t = nullptr;
    CrossPromoManager* manager = nullptr;

    ~Promo() override { promo.Stop(); }
    void ServeIcon(const std::string& name, const std::string& bytes) {
        server.Serve("/img/" + name, {.body = bytes, .contentType = "image/png"});
    }
    // Builds one description entry. Both values are pasted in without JSON escaping, so they must
    // not contain quotes or backslashes; the name may carry a query, as in "b.png?raw=1".
    std::string Icon(const std::string& name, const std::string& url = "market://details?id=app") {
        return R"({"img": ")" + server.Url("/img/" + name) + R"(", "url": ")" + url + R"("})";
    }
    // Replaces the whole description the server hands out. Entries are joined with commas, so two
    // entries become "e1,e2" and no entries leave a valid empty array.
    void Describe(const std::vector<std::string>& banners, const std::vector<std::string>& popups = {}) {
        auto join = [](const std::vector<std::string>& v) {
            std::string s;
            for (auto& e : v) s += (s.empty() ? "" : ",") + e;
            return s;
        };
        server.Serve("/promo.json",
                     {.body = "{\"banners\": [" + join(banners) + "], \"popups\": [" + join(popups) + "]}"});
    }
    // t and manager are null until this has run. A test may call it again after promo.Stop(), and
    // both pointers are then taken anew; Banner() and Popup() go through manager on each call, so
    // they follow the new world.
    void Start(bool ads = true) {
        promo.Start(ads);
        t = &promo.World();
        manager = promo.Manager();
    }
    void Settle() { promo.Settle(); }
    void Change(const char* scene) { promo.Change(scene); }
    CrossPromoBanner* Banner() { return manager->m_banner; }
    CrossPromoPopup* Popup() { return manager->m_popup; }
    std::string Stored() { return promo.Stored(); }
    int Shown() { return promo.Shown(); }
};

TEST_F(Promo, AFirstLaunchWithoutTheServerShowsNothingAndEverySceneChangeTriesAgain) {
    // What a run killed while writing an icon left: the half-written file goes, icons stay.
    fs::create_directories(fs::path(data) / "crosspromo");
    // Three names that differ in where ".tmp-" stands: after the full image name it marks a
    // leftover to delete, while "b.tmp-x.png" still ends as an image and must survive the
    // clean-up.
    for (const char* name : {"a.png.tmp-Ab12Cd", "a.png", "b.tmp-x.png"})
        std::ofstream(fs::path(data) / "crosspromo" / name) << "x";
    Start();
    EXPECT_FALSE(fs::exists(fs::path(data) / "crosspromo" / "a.png.tmp-Ab12Cd"));
    EXPECT_TRUE(fs::exists(fs::path(data) / "crosspromo" / "a.png"));
    EXPECT_TRUE(fs::exists(fs::path(data) / "crosspromo" / "b.tmp-x.png"));
    EXPECT_TRUE(t->Log().Contains("cross promo : cross promo doesnt exist, create new"));
    EXPECT_EQ(Stored(), R"({"banners":[],"popups":[]})");
    EXPECT_FALSE(Banner()->IsVisible());
    EXPECT_FALSE(Popup()->IsVisible());
    EXPECT_EQ(t->Log().Count("cross promo : Json Load Failed"), 1u);
    Change("one");
    Change("zero");
    // One failure from Start and one from each of the two changes make three, which shows that a
    // failed load does not stop later attempts.
    EXPECT_EQ(t->Log().Count("cross promo : Json Load Failed"), 3u);
}

TEST_F(Promo, ARunWithoutDownloadsShowsWhatIsKeptAndReportsNoFailedService) {
    promo.offline = true;
    Start();
    // Downloads being switched off must be told apart from a server that failed, so the failure
    // line has to be absent and the other line present once.
    EXPECT_EQ(t->Log().Count("cross promo : Json Load Failed"), 0u);
    EXPECT_EQ(t->Log().Count("cross promo : downloads are off in this run"), 1u);
    EXPECT_EQ(Stored(), R"({"banners":[],"popups":[]})");
    EXPECT_FALSE(Popup()->IsVisible());
}

TEST_F(Promo, TheDescriptionIsStoredAgainOnlyWhenItDiffersAndASharedImageNameIsFetchedOnce) {
    ServeIcon("a.png", Png(8, 8));
    ServeIcon("b.png", Png(8, 8));
    Describe({Icon("a.png"), Icon("b.png?raw=1"), Icon("a.png", "market://other")});
    Start();
    EXPECT_EQ(t->Log().Count("cross promo : refresh stored json"), 1u);
    EXPECT_TRUE(fs::exists(fs::path(data) / "crosspromo" / "a.png"));
    EXPECT_TRUE(fs::exists(fs::path(data) / "crosspromo" / "b.png"));
    // Kept as the base for the last check: three more scene changes may add one description
    // request each, so the total must go from 3 to 6 even though the entries change twice.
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
    // The free width is shared by the gaps before, between and after the icons, and X is measured
    // from the middle of the banner. With a width of 652 the gap would be (652 - 252) / 4 = 100,
    // and the centres would lie at 142 - 326 = -184, then 0 and 184.
    const float l = Banner()->Owner()->GetRect()->RectSize().x, s = 84.f, g = (l - 3 * s) / 4;
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(Banner()->m_icons[k]->GetX(), g + s / 2 + static_cast<float>(k) * (s + g) - l / 2, 0.01f);
    // The expected height works out as 8 + 42 - 50 = 0.
    EXPECT_NEAR(Banner()->m_icons[0]->GetY(), 8.f + s / 2 - 50.f, 0.01f);
    Change("one");
    EXPECT_FALSE(Banner()->IsVisible());

    Describe({Icon("a.png")});
    Change("zero");
    ASSERT_EQ(Shown(), 1);
    // With one icon the gap is (l - 84) / 2, so its centre is at l / 2 - l / 2 = 0 whatever the
    // banner's width.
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
    // The move to the next app happens on closing, not at the next show, so the hidden popup
    // already holds the second entry.
    EXPECT_EQ(Popup()->m_icon->Url(), "market://b");
    // The trip through "one" and back to "zero" that showed the popup above is repeated with ads
    // off, so the ads status is what keeps it hidden here.
    manager->SetAdsStatus(false);
    Change("one");
    Change("zero");
    EXPECT_FALSE(Popup()->IsVisible());
}

TEST_F(Promo, ThePopupShowsOnlyAppsWhoseIconIsKeptAndItsCloseButtonAlways) {
    ServeIcon("b.png", Png(8, 8));
    // A name that is not a plain file name is never kept; b's icon goes missing later.
    Describe({}, {Icon("a.png?v=2", "market://a"), Icon("b.png", "market://b")});
    Start();
    // Closing b moves on to the next entry, which would be a. The second round proves that a is
    // passed over again and the popup comes back to b instead of stopping on an entry without an
    // icon.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Change("one");
        Change("zero");
        ASSERT_TRUE(Popup()->IsVisible());
        EXPECT_EQ(Popup()->m_icon->Url(), "market://b");
        ASSERT_TRUE(Popup()->m_closeButton->Owner()->ActiveInHierarchy());
        t->Tap(Popup()->m_closeButton);
        EXPECT_FALSE(Popup()->IsVisible());
    }
    // The first world must end before the icon is deleted, so that the next Start finds the folder
    // without it. The stored description still names b, but no entry has a kept icon any more and
    // the popup has to stay hidden.
    promo.Stop();
    fs::remove(fs::path(data) / "crosspromo" / "b.png");
    server.Serve("/promo.json", {.status = 404, .body = ""});  // the stored description stays
    Start();
    Change("one");
    Change("zero");
    EXPECT_FALSE(Popup()->IsVisible());  // no shade left over every tap
}

TEST_F(Promo, AServerThatNeverAnswersEndsInTheTimeLimitWhileFramesGoOn) {
    Testing::LoopbackServer::Answer never{.body = "{}"};
    never.held = true;  // answered only when the test ends: the time limit alone ends the request
    server.Serve("/promo.json", never);
    promo.timeoutMs = 150;
    Start();
    EXPECT_TRUE(t->Log().Contains("timed out"));
    EXPECT_EQ(Shown(), 0);
    // This also proves that the folder exists, because is_empty throws for a missing path and the
    // test would fail.
    EXPECT_TRUE(fs::is_empty(fs::path(data) / "crosspromo"));
    Change("one");  // the game plays on, and the next scene change tries again
    EXPECT_GE(server.Hits(), 2);
}

TEST_F(Promo, OnlyHttpsAndLoopbackAddressesAreFetched) {
    Testing::TestWorld headless;
    EXPECT_TRUE(CrossPromoUtils::IsFetchable("https://example.org/a.json"));
    EXPECT_TRUE(CrossPromoUtils::IsFetchable(server.Url("/a.json")));
    EXPECT_FALSE(CrossPromoUtils::IsFetchable("http://example.org/a.json"));
    EXPECT_FALSE(CrossPromoUtils::IsFetchable("file:///etc/passwd"));
    EXPECT_FALSE(CrossPromoUtils::IsFetchable("javascript:alert(1)"));
    // The host is what counts, not how the address begins.
    for (const std::string url :
         {"http://127.0.0.1:@127.0.0.2:18765/ok", "http://127.0.0.1@example.org/", "http://localhost:80@example.org/",
          "http://127.0.0.1.example.org/", "http://localhost.example.org:80/", "http://127.0.0.1:x/",
          "http://127.0.0.1\\@example.org/", "http://127.0.0.1%40example.org/"})
        EXPECT_FALSE(CrossPromoUtils::IsFetchable(url)) << url;
    // Accepted forms in which the loopback host is ended by a port, a path, a query or the end of
    // the address.
    for (const std::string url :
         {"http://127.0.0.1:18765/ok", "http://localhost/a.json", "http://127.0.0.1?x", "http://localhost:8080"})
        EXPECT_TRUE(CrossPromoUtils::IsFetchable(url)) << url;
    // The name is the last part of the path with the query cut off, which is why two addresses
    // that differ only in their query share one icon file.
    EXPECT_EQ(CrossPromoUtils::GetFileName("https://x/y/icon1.png?raw=1"), "icon1.png");
    EXPECT_EQ(CrossPromoUtils::GetFileName("https://x/.hidden"), "");
}

}  // namespace
