// A scene's localised texts: filled at the scene's start, refilled at each language change,
// Arabic shaped for right-to-left display.
#include "locale/LocaleSceneManager.h"

#include <gtest/gtest.h>

#include "LocaleRig.h"

using Brisolen::Locale::LocaleCode;
using LocaleTesting::LocaleRig;

namespace {

// "house": beh, yeh, teh; shaped, it reads in display order final teh, medial yeh, initial beh.
constexpr const char* kHouse = "بيت";
constexpr const char* kHouseShaped = "\uFE96\uFEF4\uFE91";

std::string Label(const std::string& name, const std::string& id, bool active = true) {
    return R"({ "name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [ { "type": "Text", "text": "as written" }, { "type": "LocaleText", "m_textId": ")" + id +
           R"(" } ] })";
}

// English, French and Arabic; scene "a" with four labels (one inactive, one without an id),
// scene "b" with one.
struct SceneRig : LocaleRig {
    SceneRig()
        : LocaleRig({LocaleCode::en, LocaleCode::fr, LocaleCode::ar},
                    {{"en", R"({"hello": "Hello", "house": "house", "only_en": "Only English"})"},
                     {"fr", R"({"hello": "Bonjour", "house": "maison"})"},
                     {"ar", std::string(R"({"hello": "مرحبا", "house": ")") + kHouse + R"("})"}}) {
        WriteScene("a", Label("Hello", "hello") + "," + Label("House", "house", false) + "," +
                            Label("OnlyEn", "only_en") + "," + Label("Empty", ""));
        WriteScene("b", Label("Hello", "hello"));
    }
};

}  // namespace

TEST(LocaleSceneManager, FillsEveryTextAtStartAndAgainAtEachLanguageChange) {
    SceneRig rig;
    rig.locale->SetLang("fr");
    ASSERT_TRUE(rig.Load("a"));
    EXPECT_EQ(rig.TextAt("Hello"), "Bonjour");
    EXPECT_EQ(rig.TextAt("House"), "maison");  // an inactive text is filled too
    EXPECT_EQ(rig.TextAt("OnlyEn"), "Only English");
    EXPECT_EQ(rig.TextAt("Empty"), "??");

    rig.locale->SetLang("ar");  // while the scene runs: every text at once, shaped
    EXPECT_EQ(rig.TextAt("House"), kHouseShaped);
    EXPECT_EQ(rig.TextAt("OnlyEn"), "Only English");

    rig.locale->SetLang("AR");  // no such table, but shaped all the same
    EXPECT_EQ(rig.TextAt("Hello"), "??");
    EXPECT_EQ(rig.TextAt("House"), "??");

    rig.locale->SetLang("sv");  // not loaded
    EXPECT_EQ(rig.TextAt("Hello"), "??");
    EXPECT_TRUE(rig.tw.Log().Errors().empty()) << rig.tw.Log().Errors().front();
}

TEST(LocaleSceneManager, ALanguageSetBetweenASceneChangeAndTheNextStartAppliesAtThatStart) {
    SceneRig rig;
    rig.locale->SetLang("en");
    ASSERT_TRUE(rig.Load("a"));
    // Between the scene change (the listener of scene a is dropped) and scene b's start.
    rig.tw.World().Scenes().sceneLoaded.Add([&](const std::string& name, int) {
        if (name != "b") return;
        EXPECT_EQ(rig.locale->Listener(), nullptr);
        rig.locale->SetLang("fr");
    });
    ASSERT_TRUE(rig.Load("b"));
    EXPECT_EQ(rig.TextAt("Hello"), "Bonjour");
    rig.locale->SetLang("en");
    EXPECT_EQ(rig.TextAt("Hello"), "Hello");
}

TEST(LocaleSceneManager, ALocaleTextWithoutATextElementIsReportedOnce) {
    SceneRig rig;
    rig.WriteScene("bare", R"({ "name": "Bare", "components": [ { "type": "LocaleText", "m_textId": "hello" } ] })");
    ASSERT_TRUE(rig.Load("bare"));
    rig.locale->SetLang("fr");
    ASSERT_EQ(rig.tw.Log().Errors().size(), 1u);
    EXPECT_TRUE(rig.tw.Log().Contains("LocaleText on /Canvas/Bare: no text element to fill"));
}
