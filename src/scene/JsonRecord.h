#pragma once
// Plain records (types with a Fields template) and lists of them, to JSON and back:
//
//   KVData kv{"k", "v"};
//   nlohmann::ordered_json j = Brisolen::Scene::ToJson(kv);     // {"m_key":"k","m_value":"v"}
//   std::vector<std::string> errors;
//   bool ok = Brisolen::Scene::FromJson(json, kv, &errors);
//
// Reading is strict about types: a member of the wrong type is an error (the field keeps its
// value). A missing member keeps the field's value; members the record does not know are
// ignored (a file written by another version still reads).
#include <string>
#include <vector>

#include "scene/JsonReadVisitor.h"
#include "scene/JsonWriteVisitor.h"

namespace Brisolen::Scene {

template <class T>
nlohmann::ordered_json ToJson(T& record) {
    if constexpr (Platform::FieldRecord<T>) {
        JsonWriteVisitor writer;
        record.Fields(writer);
        return std::move(writer.Result());
    } else {
        JsonWriteVisitor writer = JsonWriteVisitor::ForValue();
        writer.VisitAny(nullptr, record);
        return std::move(writer.Result());
    }
}

// True when everything read; each error is "field: problem" ("items[2].m_key: expected a string...").
template <class T>
bool FromJson(const nlohmann::json& json, T& record, std::vector<std::string>* errors = nullptr) {
    JsonReadOptions options;
    options.unknownMembersAreErrors = false;
    auto read = [&](JsonReadVisitor reader) {
        if constexpr (Platform::FieldRecord<T>) record.Fields(reader);
        else reader.VisitAny(nullptr, record);
        reader.Finish();
        return reader.Errors();
    };
    const std::vector<FieldError> found =
        read(Platform::FieldRecord<T> ? JsonReadVisitor(json, options) : JsonReadVisitor::ForValue(json, options));
    if (errors)
        for (auto& e : found) errors->push_back(e.field.empty() ? e.problem : e.field + ": " + e.problem);
    return found.empty();
}

}  // namespace Brisolen::Scene
