#pragma once
// One key-value pair of a saved record. Numbers are stored as decimal text.
#include <string>

namespace Brisolen::Zarlo {

struct KVData {
    std::string k;
    std::string v;

    KVData() = default;
    explicit KVData(std::string key) : k(std::move(key)) {}
    KVData(std::string key, std::string val) : k(std::move(key)), v(std::move(val)) {}
    KVData(std::string key, int val) : k(std::move(key)), v(std::to_string(val)) {}

    // Replace the value.
    void Add(int val) { v = std::to_string(val); }
    void Add(std::string val) { v = std::move(val); }

    template <class V>
    void Fields(V& vis) {
        vis("k", k);
        vis("v", v);
    }
};

}  // namespace Brisolen::Zarlo
