#pragma once
// Id comparison and small text helpers. Strings are UTF-8; "characters" are code points.
// An absent string is an empty string_view.
#include <string>
#include <string_view>
#include <vector>

#include "generic/ComparisonType.h"

namespace Brisolen {

class StringExt {
public:
    // True only when both are non-empty, have the same number of characters and are equal
    // ignoring letter case (Latin, Greek and Cyrillic case folding).
    static bool IsEqual(std::string_view lhs, std::string_view rhs);
    // Every character case-folded: two strings are IsEqual exactly when their folds are equal
    // and not empty (a key for tables looked up as IsEqual compares).
    static std::string FoldCase(std::string_view str);
    // Match: IsEqual; Contain, StartsWith, EndsWith: exact characters (an empty rhs satisfies
    // them); NotEqual: !IsEqual; any other value: false.
    static bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);
    // Trimmed of leading and trailing white space, then lower-cased.
    static std::string Standardize(std::string_view str);
    static bool CheckEquals(std::string_view str, std::string_view other);
    static bool IsEmpty(std::string_view str) { return str.empty(); }
    // Whether str ends with one of the candidates (checked in list order).
    static bool EndsWithMulti(std::string_view str, const std::vector<std::string>& candidates);
    // str unchanged when it has fewer than maxLength characters; otherwise its first maxLength
    // characters followed by "..." (a multi-byte character is never cut).
    static std::string Ellipsis(std::string_view str, int maxLength);
};

}  // namespace Brisolen
