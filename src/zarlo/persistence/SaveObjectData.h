#pragma once
// The key-value record of one object (or of a global record: "rec", "processed_rec",
// "temporary"). Pairs keep their order of first insertion; a key may occur more than once
// (multi-valued keys, see AddPairWithValue). Every lookup of a key or value compares with
// StringExt::IsEqual: equal ignoring letter case, and an empty key or value never matches.
#include <string>
#include <vector>

#include "zarlo/persistence/KVData.h"

namespace Brisolen::Zarlo {

struct SaveObjectData {
    // The owner's id.
    std::string id;
    std::vector<KVData> kv;

    SaveObjectData() = default;
    explicit SaveObjectData(std::string theId) : id(std::move(theId)) {}

    int Count() const { return static_cast<int>(kv.size()); }
    void Clear() { kv.clear(); }

    // Appends, without looking for an existing key.
    void AddPair(KVData data);
    // The first pair with data.k takes data.v; without one, data is appended.
    void InsertPair(KVData data);
    // Removes the first pair with that key, if any.
    void RemovePair(const std::string& key);
    // Removes the first pair with that key and value; true if one was removed.
    bool RemovePairWithValue(const std::string& key, const std::string& value);
    // pair: a copy of the first pair with that key.
    bool TryGetPair(const std::string& key, KVData& pair) const;
    bool TryGetPairWithValue(const std::string& key, const std::string& value, KVData& pair) const;
    // Appends (key, value) unless a pair with that key and that value exists.
    void AddPairWithValue(const std::string& key, const std::string& value);
    // strVal: the value of the first pair with that key, else empty.
    bool TryGetString(const std::string& key, std::string& strVal) const;
    // True only if the key exists and its value is a 32-bit decimal integer (an optional sign,
    // then digits, nothing else). intVal: that number; -1 when the key is missing; 0 when the
    // value is not such a number.
    bool TryGetInt(const std::string& key, int& intVal) const;
    // Values of every pair with that key, in pair order.
    std::vector<std::string> GetStrings(const std::string& key) const;

    // The first pair with that key, or none.
    KVData* FindPair(const std::string& key);
    const KVData* FindPair(const std::string& key) const;

    template <class V>
    void Fields(V& v) {
        v("id", id, "the object's id in the room");
        v("kv", kv, "the object's saved keys and values");
    }
};

}  // namespace Brisolen::Zarlo
