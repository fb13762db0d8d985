/*
 * Checks the text helpers of StringExt on UTF-8 input from several scripts. Two kinds of
 * comparison must be kept apart: IsEqual, Match and NotEqual ignore case, while Contain,
 * StartsWith, EndsWith and EndsWithMulti respect it. Standardize and CheckEquals additionally trim
 * the ends of the text.
 */
#include "generic/StringExt.h"

#include <gtest/gtest.h>

using Brisolen::ComparisonType;
using Brisolen::StringExt;

TEST(StringExt, IsEqualIgnoresCaseAcrossScripts) {
    struct Case {
        const char* lhs;
        const char* rhs;
        bool equal;
    };
    // Folding maps one character to one character, so texts with different character counts cannot
    // be equal. The invalid-byte literals are split because A and a are hex digits and would
    // otherwise be read as part of the \xFF escape.
    const Case cases[] = {
        {"Apple", "apple", true},
        {"ev_DONE", "EV_done", true},
        {"", "", false},  // an empty id never matches
        {"a", "", false},
        {"", "a", false},
        {"apple", "apples", false},
        {"Ärger", "ärger", true},  // Latin-1 accented letters
        {"ÉTÉ", "été", true},
        {"Œuvre", "œuvre", true},  // Latin Extended-A
        {"ŁÓDŹ", "łódź", true},
        {"ŞİR", "şir", false},    // dotted capital I has no simple folding
        {"ƠƯ", "ơư", true},       // Vietnamese letters of Latin Extended-B
        {"ĐẶNG", "đặng", true},   // Latin Extended Additional
        {"ΟΔΟΣ", "οδος", true},   // Greek
        {"ΟΔΟΣ", "οδός", false},  // accents are not case
        {"Άλφα", "άλφα", true},
        {"σοφός", "σοφόσ", true},    // final sigma folds to sigma
        {"Привет", "пРИВЕТ", true},  // Cyrillic
        {"ЁЖИК", "ёжик", true},
        {"Україна", "україна", true},
        {"Straße", "STRASSE", false},      // simple folding only: lengths differ
        {"e\xCC\x81", "\xC3\xA9", false},  // decomposed and composed forms are different ids
        {"\xFF"
         "A",
         "\xFF"
         "a",
         true},  // invalid bytes compare as themselves
        {"\xFF", "\xFE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExt::IsEqual(c.lhs, c.rhs), c.equal) << c.lhs << " vs " << c.rhs;
        // The swapped call makes sure that folding is applied to both sides and not just to one of
        // them.
        EXPECT_EQ(StringExt::IsEqual(c.rhs, c.lhs), c.equal) << c.rhs << " vs " << c.lhs;
    }
}

TEST(StringExt, MatchesByComparisonType) {
    struct Case {
        const char* lhs;
        const char* rhs;
        ComparisonType type;
        bool match;
    };
    // NotEqual is the negation of Match, so two empty strings, which never match, count as not
    // equal. An empty right side is contained in, starts and ends the text. A suffix longer than
    // the text gives false, and so does a value outside the enum.
    const Case cases[] = {
        {"Apple", "apple", ComparisonType::Match, true},
        {"", "", ComparisonType::Match, false},
        {"", "", ComparisonType::NotEqual, true},
        {"Apple", "apple", ComparisonType::NotEqual, false},
        {"Apple", "pear", ComparisonType::NotEqual, true},
        {"Жук", "жук", ComparisonType::Match, true},
        {"abc", "", ComparisonType::Contain, true},
        {"ev_put_flour", "put", ComparisonType::Contain, true},
        {"ev_put_flour", "PUT", ComparisonType::Contain, false},
        {"Apple", "app", ComparisonType::StartsWith, false},  // case-sensitive
        {"Apple", "App", ComparisonType::StartsWith, true},
        {"abc", "", ComparisonType::StartsWith, true},
        {"ev_done", "_done", ComparisonType::EndsWith, true},
        {"ev_done", "_DONE", ComparisonType::EndsWith, false},
        {"abc", "", ComparisonType::EndsWith, true},
        {"ab", "abc", ComparisonType::EndsWith, false},
        {"Ёлка", "Ё", ComparisonType::StartsWith, true},
        {"ёлка", "Ё", ComparisonType::StartsWith, false},
        {"a", "a", static_cast<ComparisonType>(7), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExt::Matches(c.lhs, c.rhs, c.type), c.match)
            << c.lhs << " / " << c.rhs << " type " << static_cast<int>(c.type);
}

TEST(StringExt, StandardizeTrimsAndLowerCases) {
    EXPECT_EQ(StringExt::Standardize("  Hello World \t\n"), "hello world");
    EXPECT_EQ(StringExt::Standardize("\xC2\xA0"
                                     "ÉCOLE\xE3\x80\x80"),
              "école");  // no-break and ideographic spaces
    // Lower-casing works character by character, so the last letter becomes the ordinary sigma and
    // not the final form used at word ends.
    EXPECT_EQ(StringExt::Standardize("ΣΟΦΟΣ"), "σοφοσ");
    EXPECT_EQ(StringExt::Standardize("   "), "");
    EXPECT_TRUE(StringExt::CheckEquals(" МОСКВА", "москва  "));
    // Only the ends are trimmed; a space inside the text still counts.
    EXPECT_FALSE(StringExt::CheckEquals("a b", "ab"));
}

TEST(StringExt, EndsWithMultiChecksEachCandidate) {
    EXPECT_TRUE(StringExt::EndsWithMulti("photo.png", {".jpg", ".png"}));
    EXPECT_FALSE(StringExt::EndsWithMulti("photo.PNG", {".jpg", ".png"}));
    // With no candidates there is nothing to match, so the result is false.
    EXPECT_FALSE(StringExt::EndsWithMulti("photo", {}));
    EXPECT_TRUE(StringExt::IsEmpty(""));
    // White space counts as content here, since the text is not trimmed first.
    EXPECT_FALSE(StringExt::IsEmpty(" "));
}

TEST(StringExt, Ellipsis) {
    struct Case {
        const char* str;
        int max;
        const char* expect;
    };
    // A text with fewer than max characters is returned whole; otherwise its first max characters
    // are kept and three dots added, so the result can be longer than max. The last row has 2
    // characters in 4 bytes and would be cut if bytes were counted.
    const Case cases[] = {
        {"abcdef", 3, "abc..."}, {"abc", 3, "abc..."},  // not shorter than maxLength: cut as well
        {"ab", 3, "ab"},         {"", 3, ""},
        {"abc", 0, "..."},       {"Привет", 3, "При..."},  // characters, not bytes
        {"Пр", 3, "Пр"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExt::Ellipsis(c.str, c.max), c.expect) << c.str;
}
