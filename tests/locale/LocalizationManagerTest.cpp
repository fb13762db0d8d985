// Text lookup by language, and what happens to tables that are missing or repeat an id.
#include "locale/LocalizationManager.h"

#include <gtest/gtest.h>

#include "LocaleRig.h"

using Brisolen::Locale::LocaleCode;
using LocaleTesting::LocaleRig;

namespace {

// The gaps are deliberate: French lacks "only_en" and Arabic lacks "cat" and "only_en", which
// gives the fallback to English something to do. The rig is built directly in the caller's
// variable, so its world is neither copied nor moved.
LocaleRig MakeRig() {
    return LocaleRig({LocaleCode::en, LocaleCode::fr, LocaleCode::ar},
                     {{"en", R"({"hello": "Hello", "cat": "cat", "only_en": "Only English"})"},
                      {"fr", R"({"hello": "Bonjour", "cat": "chat"})"},
                      {"ar", R"({"hello": "مرحبا"})"}});
}

}  // namespace

TEST(LocalizationManager, LooksUpTheCurrentLanguageThenEnglish) {
    struct Case {
        const char* lang;  // nullptr: never set
        const char* id;
        const char* expected;
    };
    // All cases share one rig, and a language stays set from one case to the next. The case with
    // no language must therefore stay first, or it would read the language of the case before it.
    const Case cases[] = {
        {nullptr, "hello", "Hello"},  // before the first write, English
        {"en", "hello", "Hello"},
        {"fr", "cat", "chat"},
        {"fr", "only_en", "Only English"},  // only in English: the English text
        {"fr", "nowhere", "??"},
        {"fr", "", "??"},
        {"en", "", "??"},
        {"sv", "hello", "??"},  // listed nowhere: no table, no fallback
        {"AR", "hello", "??"},  // codes are exact
        {"ar", "only_en", "Only English"},
    };
    LocaleRig rig = MakeRig();
    for (const Case& c : cases) {
        if (c.lang) rig.locale->SetLang(c.lang);
        EXPECT_EQ(rig.locale->GetLocalizedText(c.id), c.expected) << (c.lang ? c.lang : "(unset)") << " " << c.id;
    }
}

TEST(LocalizationManager, AMissingTableIsSkippedAndARepeatedIdKeepsItsFirstText) {
    LocaleRig rig({LocaleCode::en, LocaleCode::de, LocaleCode::nl},
                  {{"en", R"({"a": "one", "b": "two", "a": "three", "a": "four"})"}, {"nl", R"({"a": "een"})"}});
    // Of "one", "three" and "four" the first is kept, and "b", which stands between the repeats,
    // is read as usual.
    EXPECT_EQ(rig.locale->GetLocalizedText("a"), "one");
    EXPECT_EQ(rig.locale->GetLocalizedText("b"), "two");
    EXPECT_EQ(rig.locale->Table("de"), nullptr);
    // Dutch comes after the missing German table in the list, so this shows that loading goes on
    // past a gap.
    ASSERT_NE(rig.locale->Table("nl"), nullptr);
    // One error is for the missing table and one for the repeated id. "a" occurs three times but
    // is reported once, not once per repeat.
    EXPECT_EQ(rig.tw.Log().Errors().size(), 2u);
    EXPECT_TRUE(
        rig.tw.Log().Contains("locale/locale_en: the text id \"a\" occurs more than once; its first text is kept"));
    EXPECT_TRUE(rig.tw.Log().Contains("no language table locale/locale_de; the language \"de\" is skipped"));
}
