// The home's menu scene on the shipped content: each of its buttons does its one thing.
#include "studio/TgpZrlMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/BrisEngine.h"
#include "monetization/ParentalGate.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "studio/TgpZrlLocale.h"
#include "studio/TgpZrlSystem.h"
#include "support/TestWorld.h"
#include "zarlo/GamePersisters.h"
#include "zarlo/ZrlPersister.h"

namespace fs = std::filesystem;
using Platform::SceneObject;

namespace {

struct Menu {
    Testing::TestWorld t;
    explicit Menu(const std::string& data) : t({.contentRoot = BRISOLEN_SOURCE_DIR "/content", .dataFolder = data}) {
        Brisolen::Scene::Install(t.World());
        t.World().Scenes().LoadBuildList(t.ContentRoot());
        EXPECT_TRUE(t.World().LoadSceneNow("menu"));
        t.StepSeconds(0.5f);
    }
    SceneObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (auto* list : {&t.World().Scenes().ActiveScene(), &t.World().Scenes().Kept()})
            for (auto& o : list->Objects())
                if (o->Name() == root) return o->Find(path.substr(slash + 1));
        return nullptr;
    }
    void Tap(const std::string& path) {
        SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        t.Tap(o->GetRect());
        t.StepSeconds(0.3f);
    }
    Tanglepod::Zarlo::TgpZrlSystem* Studio() { return Brisolen::Core::BrisEngine::Instance()->GetSystem<Tanglepod::Zarlo::TgpZrlSystem>(); }
    Tanglepod::Zarlo::TgpZrlLocale* Panel() { return Brisolen::Core::BrisEngine::Instance()->GetSystem<Tanglepod::Zarlo::TgpZrlLocale>(); }
};

struct MenuTest : ::testing::Test {
    std::string data = Testing::MakeTempFolder("menu-data");
    ~MenuTest() override {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

TEST_F(MenuTest, EachButtonDoesItsThing) {
    struct Case {
        const char* button;
        std::function<bool(Menu&)> done;
    };
    const Case cases[] = {
        {"Canvas/Sound", [](Menu& m) { return !m.Studio()->IsSoundOn() && m.Find("Canvas/Sound/OffMark")->Active() &&
                                              !m.Find("Canvas/Music/OffMark")->Active(); }},
        {"Canvas/Music", [](Menu& m) { return !m.Studio()->IsBGMOn() && m.Find("Canvas/Music/OffMark")->Active() &&
                                              !m.Find("Canvas/Sound/OffMark")->Active(); }},
        {"Canvas/Language", [](Menu& m) { return m.Panel()->Owner()->ActiveInHierarchy(); }},
        {"Canvas/CreditsButton", [](Menu& m) { return m.Find("Canvas/Credits")->ActiveInHierarchy(); }},
        {"Canvas/MoreGames", [](Menu& m) {
             auto* gate = Brisolen::Monetization::ParentalGate::Find();
             return gate && gate->IsAsking() && m.t.World().OpenedUrls().empty();
         }},
        {"Canvas/House", [](Menu& m) { return m.t.World().Scenes().ActiveSceneName() == m.t.World().Scenes().BuildList()[1]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        {
            Menu m(data);
            EXPECT_FALSE(c.done(m)) << "before the tap";
            m.Tap(c.button);
            EXPECT_TRUE(c.done(m));
            EXPECT_TRUE(m.t.Log().Errors().empty()) << m.t.Log().Errors().front();
        }  // the world and its saves are done before the next one starts afresh
        fs::remove_all(data);
        fs::create_directories(data);
    }
}

TEST_F(MenuTest, APickedLanguageClosesThePanelAndTheSwitchesAndLanguageStartTheNextLaunch) {
    {
        Menu first(data);
        first.Tap("Canvas/Music");
        first.Tap("Canvas/Language");
        first.Tap("Engine/LanguagePanel/Panel/Languages/Lang_ar");
        EXPECT_EQ(first.Panel()->Lang(), "ar");
        EXPECT_FALSE(first.Panel()->Owner()->Active());
        first.Tap("Canvas/CreditsButton");
        first.Tap("Canvas/Credits/Panel/Close");
        EXPECT_FALSE(first.Find("Canvas/Credits")->Active());
    }
    Menu again(data);
    EXPECT_EQ(again.Panel()->Lang(), "ar");
    EXPECT_FALSE(again.Studio()->IsBGMOn());
    EXPECT_TRUE(again.Studio()->IsSoundOn());
    EXPECT_TRUE(again.Find("Canvas/Music/OffMark")->Active());
    EXPECT_FALSE(again.Find("Canvas/Sound/OffMark")->Active());
}

}  // namespace
