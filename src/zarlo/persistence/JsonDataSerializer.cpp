#include "zarlo/persistence/JsonDataSerializer.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "zarlo/persistence/DurableFile.h"
#include "zarlo/persistence/JsonSaveReader.h"
#include "zarlo/persistence/JsonSaveWriter.h"

namespace Brisolen::Serialization {

static_assert(JsonSaveReader::MaxDepth == JsonDataSerializer::MaxDepth);

namespace {

// The record's text, written by writer.
std::string& WriteText(const RecordRef& record, JsonSaveWriter& writer) {
    // Invalid UTF-8 in a string is written as U+FFFD rather than failing the whole save.
    writer.Start();
    record.Fields(writer);
    writer.Finish();
    return writer.Text();
}

}  // namespace

std::string JsonDataSerializer::ToText(const RecordRef& record) {
    JsonSaveWriter writer;
    return std::move(WriteText(record, writer));
}

std::string JsonDataSerializer::FromText(const std::string& text, const RecordRef& record) {
    record.Reset();
    std::string problem = JsonSaveReader().Read(text, record);
    if (!problem.empty()) record.Reset();
    return problem;
}

std::string JsonDataSerializer::Salvage(const std::string& text, const RecordRef& record,
                                        std::vector<std::string>& setAside) {
    setAside.clear();
    using Json = nlohmann::ordered_json;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const std::exception& e) { return e.what(); }
    if (!root.is_object()) return "the root is not an object";
    // A name for an element in its line: its own id when it has one.
    const auto describe = [](const std::string& member, std::size_t index, const Json& element) {
        std::string name = member + "[" + std::to_string(index) + "]";
        if (element.is_object())
            for (const char* idKey : {"m_sceneId", "id"})
                if (auto it = element.find(idKey); it != element.end() && it->is_string())
                    return name + " (\"" + it->get<std::string>() + "\")";
        return name;
    };
    Json kept = Json::object();
    for (auto& [member, value] : root.items()) {
        Json alone = Json::object();
        alone[member] = value;
        std::string why = FromText(alone.dump(), record);
        if (why.empty()) {
            kept[member] = std::move(value);
            continue;
        }
        if (!value.is_array()) {
            setAside.push_back(why);  // it names the member
            continue;
        }
        Json elements = Json::array();
        std::vector<std::string> elementsAside;
        for (std::size_t i = 0; i < value.size(); ++i) {
            alone[member] = Json::array({value[i]});
            const std::string elementWhy = FromText(alone.dump(), record);
            if (elementWhy.empty()) elements.push_back(std::move(value[i]));
            else elementsAside.push_back(describe(member, i, value[i]) + ": " + elementWhy);
        }
        // A list where the record has no list is set aside whole.
        alone[member] = elements;
        if (!FromText(alone.dump(), record).empty()) {
            setAside.push_back(why);
            continue;
        }
        setAside.insert(setAside.end(), elementsAside.begin(), elementsAside.end());
        kept[member] = std::move(elements);
    }
    const std::string why = FromText(kept.dump(), record);
    if (!why.empty()) {
        setAside.clear();
        return why;
    }
    return "";
}

bool JsonDataSerializer::SaveRecord(const RecordRef& record, const std::string& path) {
    // Encoded here, where the record is consistent; written on the writer's thread. The next
    // save is mostly of the same size: its memory is taken at once.
    JsonSaveWriter writer(std::string(m_lastSize + m_lastSize / 8, '\0'));
    std::string text = std::move(WriteText(record, writer));
    m_lastSize = text.size();
    m_writer.Write(path, std::move(text));
    return true;
}

bool JsonDataSerializer::LoadRecord(const RecordRef& record, const std::string& path) {
    m_writer.Flush();
    DurableFile file(path);
    return file.Read([&](const std::string& text) {
        const std::string why = FromText(text, record);
        // A text that is not JSON (its problem has a line and column) has nothing to salvage:
        // the backup is read instead. One bad value sets aside its room or setting, not the
        // whole file.
        if (why.empty() || why.rfind("line ", 0) == 0) return why;
        std::vector<std::string> setAside;
        if (!Salvage(text, record, setAside).empty() || setAside.empty()) return why;
        const std::string aside = file.KeepAside(text);
        for (const std::string& line : setAside)
            Platform::Log::Error(file.Name() + ": " + line +
                                 "; set aside, the rest is played (the file as it was: " + aside + ")");
        return std::string();
    });
}

bool JsonDataSerializer::Exists(const std::string& path) {
    m_writer.Flush();
    return DurableFile(path).Exists();
}

void JsonDataSerializer::Delete(const std::string& path) {
    m_writer.Flush();
    DurableFile(path).Delete();
}

bool JsonDataSerializer::Flush() { return m_writer.Flush(); }

}  // namespace Brisolen::Serialization
