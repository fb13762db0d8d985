/*
 * Compares, normalises and shortens UTF-8 text, leaving decoding and case rules to Unicode.
 * IsEqual and FoldCase share Unicode::Fold, so they agree on case, while Standardize uses ToLower
 * and also trims. Contain, StartsWith and EndsWith in Matches work on raw bytes and are
 * case-sensitive.
 */
#include "generic/StringExt.h"

#include "generic/Unicode.h"

namespace Brisolen {

bool StringExt::IsEqual(std::string_view lhs, std::string_view rhs) {
    // An empty string equals nothing, not even another empty one, so NotEqual in Matches is true
    // for two empty strings.
    if (lhs.empty() || rhs.empty()) return false;
    // i and j advance separately because equal letters can differ in length: long s takes two
    // bytes, 's' one.
    std::size_t i = 0, j = 0;
    while (i < lhs.size() && j < rhs.size()) {
        const unsigned char a = static_cast<unsigned char>(lhs[i]), b = static_cast<unsigned char>(rhs[j]);
        if ((a | b) < 0x80) {  // both ASCII: fold without decoding (ids are nearly always ASCII)
            if (a != b && (a | 0x20) != (b | 0x20)) return false;
            // Setting bit 0x20 also pairs non-letters, such as '[' (0x5B) with '{' (0x7B); the
            // range test rejects those.
            if (a != b && ((a | 0x20) < 'a' || (a | 0x20) > 'z')) return false;
            ++i;
            ++j;
            continue;
        }
        if (Unicode::Fold(Unicode::Next(lhs, i)) != Unicode::Fold(Unicode::Next(rhs, j))) return false;
    }
    return i == lhs.size() && j == rhs.size();
}

std::string StringExt::FoldCase(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size();) Unicode::Append(out, Unicode::Fold(Unicode::Next(str, i)));
    return out;
}

bool StringExt::Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
    switch (type) {
        case ComparisonType::Match: return IsEqual(lhs, rhs);
        case ComparisonType::Contain: return lhs.find(rhs) != std::string_view::npos;
        case ComparisonType::StartsWith: return lhs.starts_with(rhs);
        case ComparisonType::EndsWith: return lhs.ends_with(rhs);
        case ComparisonType::NotEqual: return !IsEqual(lhs, rhs);
    }
    return false;
}

std::string StringExt::Standardize(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    std::size_t keep = 0;  // length of out up to its last non-space character
    for (std::size_t i = 0; i < str.size();) {
        const char32_t cp = Unicode::Next(str, i);
        const bool space = Unicode::IsWhiteSpace(cp);
        if (space && out.empty()) continue;
        Unicode::Append(out, Unicode::ToLower(cp));
        if (!space) keep = out.size();
    }
    // For " A b " out is "a b " and keep is 3, so the trailing space goes.
    out.resize(keep);
    return out;
}

bool StringExt::CheckEquals(std::string_view str, std::string_view other) {
    return Standardize(str) == Standardize(other);
}

bool StringExt::EndsWithMulti(std::string_view str, const std::vector<std::string>& candidates) {
    for (const std::string& c : candidates)
        if (str.ends_with(c)) return true;
    return false;
}

std::string StringExt::Ellipsis(std::string_view str, int maxLength) {
    if (maxLength < 0) maxLength = 0;
    // A string of exactly maxLength characters also gets the dots: "abc" with 3 becomes "abc...".
    if (str.empty() || Unicode::Length(str) < static_cast<std::size_t>(maxLength)) return std::string(str);
    std::string out(str.substr(0, Unicode::PrefixBytes(str, static_cast<std::size_t>(maxLength))));
    out += "...";
    return out;
}

}  // namespace Brisolen
