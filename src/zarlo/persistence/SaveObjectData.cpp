/*
 * Edits and searches the ordered pair list of one saved record. Lookups are linear scans from the
 * front, so where a key occurs more than once the oldest pair wins. The single-value readers and
 * InsertPair go through FindPair, while the multi-value calls scan kv with the two helpers below.
 * FindPair returns a pointer into kv, which must not be kept across a call that adds or removes
 * pairs.
 */
#include "zarlo/persistence/SaveObjectData.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "generic/StringExt.h"

namespace Brisolen::Zarlo {

namespace {

bool HasKey(const KVData& p, const std::string& key) { return StringExt::IsEqual(p.k, key); }
bool HasKeyAndValue(const KVData& p, const std::string& key, const std::string& value) {
    return StringExt::IsEqual(p.k, key) && StringExt::IsEqual(p.v, value);
}

// A whole 32-bit decimal number: an optional sign, then at least one digit, nothing else.
bool ParseInt32(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars takes a leading '-' but not a '+', so the plus is skipped by hand. A digit
    // must then follow, which refuses "+-5"; "" and "+" fail because no character is left.
    const bool plus = first != last && *first == '+';
    if (plus) ++first;
    if (first == last || (plus && (*first < '0' || *first > '9'))) return false;
    const auto [end, ec] = std::from_chars(first, last, out);
    // "12a" stops before last and "2147483648" reports a range error, so both are refused. In the
    // first case out already holds 12.
    return ec == std::errc() && end == last;
}

}  // namespace

void SaveObjectData::AddPair(KVData data) { kv.push_back(std::move(data)); }

void SaveObjectData::InsertPair(KVData data) {
    // A match keeps its place and the spelling of its key: inserting ("Active3", "0") over
    // ("active3", "1") leaves ("active3", "0").
    if (KVData* p = FindPair(data.k)) p->v = std::move(data.v);
    else kv.push_back(std::move(data));
}

void SaveObjectData::RemovePair(const std::string& key) {
    auto it = std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKey(p, key); });
    if (it != kv.end()) kv.erase(it);
}

bool SaveObjectData::RemovePairWithValue(const std::string& key, const std::string& value) {
    auto it = std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKeyAndValue(p, key, value); });
    if (it == kv.end()) return false;
    kv.erase(it);
    return true;
}

bool SaveObjectData::TryGetPair(const std::string& key, KVData& pair) const {
    const KVData* p = FindPair(key);
    // On a miss the caller's pair stays as it was, unlike the outputs of TryGetString and
    // TryGetInt.
    if (p) pair = *p;
    return p != nullptr;
}

bool SaveObjectData::TryGetPairWithValue(const std::string& key, const std::string& value, KVData& pair) const {
    for (const KVData& p : kv)
        if (HasKeyAndValue(p, key, value)) {
            pair = p;
            return true;
        }
    return false;
}

void SaveObjectData::AddPairWithValue(const std::string& key, const std::string& value) {
    KVData existing;
    if (!TryGetPairWithValue(key, value, existing)) kv.emplace_back(key, value);
}

bool SaveObjectData::TryGetString(const std::string& key, std::string& strVal) const {
    const KVData* p = FindPair(key);
    strVal = p ? p->v : std::string();
    return p != nullptr;
}

bool SaveObjectData::TryGetInt(const std::string& key, int& intVal) const {
    const KVData* p = FindPair(key);
    if (!p) {
        intVal = -1;
        return false;
    }
    if (ParseInt32(p->v, intVal)) return true;
    // A failed parse may have left a partial number or the caller's old value in intVal, so it is
    // overwritten.
    intVal = 0;
    return false;
}

std::vector<std::string> SaveObjectData::GetStrings(const std::string& key) const {
    std::vector<std::string> out;
    for (const KVData& p : kv)
        if (HasKey(p, key)) out.push_back(p.v);
    return out;
}

KVData* SaveObjectData::FindPair(const std::string& key) {
    // std::as_const selects the const overload; without it this function would call itself
    // forever. Casting const away is valid because this object is not const here.
    return const_cast<KVData*>(std::as_const(*this).FindPair(key));
}

const KVData* SaveObjectData::FindPair(const std::string& key) const {
    for (const KVData& p : kv)
        if (HasKey(p, key)) return &p;
    return nullptr;
}

}  // namespace Brisolen::Zarlo
