/*
 * Checks decoding, encoding and case mapping of UTF-8 text. Next reads one character and moves the
 * index past it, and Append writes one back, so text can make the round trip even when its bytes
 * are invalid. ToLower and Fold are then compared over whole alphabets, followed by single letters
 * whose mapping is a special case.
 */
#include "generic/Unicode.h"

#include <gtest/gtest.h>

namespace U = Brisolen::Unicode;

TEST(Unicode, DecodesAndRoundTripsValidAndInvalidBytes) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é € 😀
    // Next advances this index by 1, 2, 3 and 4 bytes in turn, so it ends at 10, the size of the
    // text.
    std::size_t i = 0;
    EXPECT_EQ(U::Next(text, i), U'a');
    EXPECT_EQ(U::Next(text, i), U'\u00E9');
    EXPECT_EQ(U::Next(text, i), U'\u20AC');
    EXPECT_EQ(U::Next(text, i), U'\U0001F600');
    EXPECT_EQ(i, text.size());

    // Truncated, overlong, surrogate and stray continuation bytes: one stand-in per byte.
    for (const std::string bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\x80", "\xE2\x82"}) {
        std::size_t j = 0;
        EXPECT_EQ(U::Next(bad, j), U::kInvalidBase + static_cast<unsigned char>(bad[0]));
        EXPECT_EQ(j, 1u);
        std::string back;
        // The loop has no step of its own because Next moves k.
        for (std::size_t k = 0; k < bad.size();) U::Append(back, U::Next(bad, k));
        EXPECT_EQ(back, bad);
    }
    EXPECT_EQ(U::Length(text), 4u);
    // The first two characters take 1 + 2 bytes.
    EXPECT_EQ(U::PrefixBytes(text, 2), 3u);
}

TEST(Unicode, FoldsEveryLetterOfTheShippedAlphabets) {
    // Upper and lower case alphabets of the game's languages, letter by letter.
    const std::pair<const char*, const char*> alphabets[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
        {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ", "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ"},
        {"ĄĆĘŁŃŚŹŻČĎĚŇŘŠŤŮŽĞŒŐŰĀĒĪŌŪ", "ąćęłńśźżčďěňřšťůžğœőűāēīōū"},
        {"ȘȚƠƯẠẢẤẦẨẪẬẮẰẲẴẶẸẺẼẾỀỂỄỆỈỊỌỎỐỒỔỖỘỚỜỞỠỢỤỦỨỪỬỮỰỲỴỶỸ", "șțơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ"},
        {"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ", "αβγδεζηθικλμνξοπρστυφχψωάέήίόύώϊϋ"},
        {"ἈἘἨἸὈὙὨᾺῈῊῚῸῪῺ", "ἀἐἠἰὀὑὠὰὲὴὶὸὺὼ"},
        {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
        {"ЄІЇҐЎЂЋЏЉЊЅЈӘҒҚҢӨҮҰҺӀ", "єіїґўђћџљњѕјәғқңөүұһӏ"},
    };
    for (const auto& [upper, lower] : alphabets) {
        const std::string_view u(upper), l(lower);
        std::size_t i = 0, j = 0;
        // Each string has its own index, since a letter and its lower-case form need not take the
        // same number of bytes.
        while (i < u.size() && j < l.size()) {
            const char32_t cu = U::Next(u, i), cl = U::Next(l, j);
            EXPECT_EQ(U::ToLower(cu), cl) << "U+" << std::hex << static_cast<unsigned>(cu);
            EXPECT_EQ(U::Fold(cu), U::Fold(cl)) << "U+" << std::hex << static_cast<unsigned>(cu);
            // Lower-case letters must map to themselves, or lowering a text twice would change it.
            EXPECT_EQ(U::ToLower(cl), cl) << "U+" << std::hex << static_cast<unsigned>(cl);
        }
        // Both strings must run out together; otherwise the pairing slipped or letters were left
        // unchecked.
        EXPECT_EQ(i, u.size());
        EXPECT_EQ(j, l.size());
    }
    // Letters that fold without being capitals; caseless scripts map to themselves.
    EXPECT_EQ(U::Fold(U'ς'), U'σ');
    // These look alike but differ: the micro sign is U+00B5 and the Greek mu is U+03BC.
    EXPECT_EQ(U::Fold(U'µ'), U'μ');
    EXPECT_EQ(U::Fold(U'ſ'), U's');
    EXPECT_EQ(U::ToLower(U'ß'), U'ß');
    // The capital sharp s becomes the single letter ß, not two letters.
    EXPECT_EQ(U::ToLower(U'ẞ'), U'ß');
    // The multiplication sign sits between the capitals Ö and Ø in Latin-1, so a mapping that
    // shifts that whole block would change it by mistake.
    EXPECT_EQ(U::ToLower(U'×'), U'×');
    EXPECT_EQ(U::ToLower(U'ب'), U'ب');
    EXPECT_EQ(U::ToLower(U'中'), U'中');
}
