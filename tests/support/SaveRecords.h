#pragma once
// A record with a field of every kind the save-file writer and reader handle, and the full
// JSON-value read, for the tests that compare the quick readers and the writer with it.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"
#include "scene/JsonRecord.h"
#include "zarlo/persistence/JsonDataSerializer.h"

namespace Testing {

struct SaveLeaf {
    std::string name;
    int count = 0;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("count", count);
    }
};

struct SaveSample {
    bool flag = false;
    int number = 7;
    float ratio = 0.5f;
    double precise = 0.25;
    std::string text = "default";
    std::vector<int> numbers;
    std::vector<float> ratios;
    std::vector<std::string> texts;
    SaveLeaf leaf;
    std::vector<SaveLeaf> leaves;
    std::shared_ptr<SaveLeaf> shared;
    std::vector<std::shared_ptr<SaveLeaf>> sharedLeaves;
    Platform::Vector2 position{1.f, 2.f};
    Platform::Color tint{1.f, 1.f, 1.f, 1.f};

    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("number", number);
        v("ratio", ratio);
        v("precise", precise);
        v("text", text);
        v("numbers", numbers);
        v("ratios", ratios);
        v("texts", texts);
        v("leaf", leaf);
        v("leaves", leaves);
        v("shared", shared);
        v("sharedLeaves", sharedLeaves);
        v("position", position);
        v("tint", tint);
    }
};

// What the full reader makes of a text: the record written back, or "" when it does not read.
template <class T>
std::string FullRead(const std::string& text) {
    T record;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object() || !Brisolen::Scene::FromJson(json, record)) return "";
    } catch (const nlohmann::json::exception&) { return ""; }
    return Brisolen::Serialization::JsonDataSerializer::ToText(Brisolen::Serialization::RecordRef(record));
}

}  // namespace Testing
