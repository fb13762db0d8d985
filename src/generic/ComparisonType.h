#pragma once
// How a received id is compared with an expected one (see StringExt::Matches). The numbers are
// stored in scene files and must not change.
#include "platform/Fields.h"

namespace Brisolen {

enum class ComparisonType {
    Match = 0,       // equal ignoring letter case; an empty id never matches
    Contain = 1,     // lhs contains rhs (exact characters)
    StartsWith = 2,  // lhs starts with rhs (case-sensitive)
    EndsWith = 3,    // lhs ends with rhs (case-sensitive)
    NotEqual = 4,    // not Match
};

inline const Platform::EnumInfo& EnumInfoOf(ComparisonType) {
    static const Platform::EnumInfo info{
        "ComparisonType", {{"Match", 0}, {"Contain", 1}, {"StartsWith", 2}, {"EndsWith", 3}, {"NotEqual", 4}}};
    return info;
}

}  // namespace Brisolen
