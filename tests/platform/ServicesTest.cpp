/*
 * Exercises link handling and Arabic text shaping by comparing fixed inputs with fixed results.
 * The link cases cover which addresses are accepted, how a desktop rewrites store links, what
 * happens when the opener program cannot start, and the record a TestWorld's world keeps of links
 * in place of opening them. The shaping cases compare UTF-8 strings byte for byte and need no
 * world.
 */
#include "platform/Services.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace Platform;
using Testing::TestWorld;

namespace {

TEST(OpenUrlTest, OnlyWebAndStoreLinksAreAccepted) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.org/app", true},
        {"HTTPS://example.org", true},
        {"http://example.org/app", false},  // plain web links are not opened
        {"market://details?id=com.studio.game", true},
        {"itms-apps://itunes.apple.com/app/id123", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///nohost", false},
        {"https://", false},
        {"example.org", false},
        {"https://example.org/a b", false},  // one argument, no spaces
        {"https://example.org/\n--new-window", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.ok) << c.url;
}

TEST(OpenUrlTest, HeadlessRunsRecordLinksInsteadOfOpeningThem) {
    TestWorld t;
    EXPECT_TRUE(OpenUrl("https://example.org/privacy"));
    EXPECT_FALSE(OpenUrl("ftp://example.org/file"));
    // The refused ftp link must leave no entry, so two calls give one record. ASSERT ends the test
    // here on a mismatch because the next line indexes the first element.
    ASSERT_EQ(t.World().OpenedUrls().size(), 1u);
    EXPECT_EQ(t.World().OpenedUrls()[0], "https://example.org/privacy");
    EXPECT_TRUE(t.Log().Contains("link refused"));
}

TEST(OpenUrlTest, ADesktopOpensAStoreLinksWebPageAndEveryOtherLinkAsItIs) {
    const std::pair<const char*, const char*> cases[] = {
        {"market://details?id=com.tanglepod.nestwick",
         "https://play.google.com/store/apps/details?id=com.tanglepod.nestwick"},
        {"market://search?q=pub:Tanglepod", "https://play.google.com/store/search?q=pub:Tanglepod"},
        {"MARKET://dev?id=42", "https://play.google.com/store/apps/dev?id=42"},
        {"itms-apps://apps.apple.com/app/id123?action=write-review",
         "https://apps.apple.com/app/id123?action=write-review"},
        {"https://example.org/privacy", "https://example.org/privacy"},
    };
    for (const auto& [asked, opened] : cases) {
        EXPECT_EQ(DesktopLink(asked), opened) << asked;
        EXPECT_TRUE(IsOpenableUrl(DesktopLink(asked))) << asked;
    }
}

TEST(OpenUrlTest, AnOpenerThatCannotBeStartedIsAFailureWithItsReason) {
    std::string error;
    EXPECT_FALSE(StartOpener("brisolen-no-such-opener", "https://example.org", error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    // Cleared so that the empty string expected below shows that the successful start wrote no
    // reason.
    error.clear();
    EXPECT_TRUE(StartOpener("true", "https://example.org", error)) << error;
    EXPECT_EQ(error, "");
}

TEST(ArabicShaperTest, LettersJoinIntoPresentationFormsInDisplayOrder) {
    // "بيت": beh, yeh, teh. Joined: initial beh, medial yeh, final teh; drawn right to left,
    // so the left-to-right string starts with the last letter.
    EXPECT_EQ(ArabicShaper::Shape("\u0628\u064A\u062A"), "\uFE96\uFEF4\uFE91");
    // Lam followed by alef becomes one ligature.
    EXPECT_EQ(ArabicShaper::Shape("\u0644\u0627"), "\uFEFB");
    // Each line keeps its place.
    EXPECT_EQ(ArabicShaper::Shape("\u0628\u064A\u062A\n\u0628\u064A\u062A"), "\uFE96\uFEF4\uFE91\n\uFE96\uFEF4\uFE91");
}

TEST(ArabicShaperTest, TextWithoutRightToLeftLettersIsUnchanged) {
    for (const char* s : {"", "Hello, world", "Привет", "你好", "12 + 3"}) EXPECT_EQ(ArabicShaper::Shape(s), s);
}

TEST(ArabicShaperTest, LatinWordsInsideArabicKeepTheirOwnOrder) {
    // The substr below counts bytes: the Latin letters take one each, but a presentation form
    // takes three in UTF-8, so a line starting with an Arabic letter would yield that single
    // letter.
    const std::string shaped = ArabicShaper::Shape("\u0628\u064A\u062A abc");
    // In a right-to-left line the Latin word ends up on the left, still reading "abc".
    EXPECT_EQ(shaped.substr(0, 3), "abc");
    EXPECT_NE(shaped.find("\uFE96\uFEF4\uFE91"), std::string::npos);
}

}  // namespace
