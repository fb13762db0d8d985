// The save-file reader on arbitrary text. It must never crash; whatever it reads must read the
// same through the JSON-value path (the scene reader's); and a text that reads as the play
// state must write back (the same bytes as the JSON-value writer) to a text that reads as the
// same play state, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "scene/JsonRecord.h"
#include "zarlo/persistence/JsonDataSerializer.h"
#include "zarlo/persistence/ZrlPersisterData.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::RecordRef;
using Brisolen::Zarlo::ZrlPersisterData;

namespace {

// The JSON-value path: the record written back, or "" when the text does not read.
std::string FullRead(const std::string& text) {
    ZrlPersisterData record;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object() || !Brisolen::Scene::FromJson(json, record)) return "";
    } catch (const nlohmann::json::exception&) { return ""; }
    return Brisolen::Scene::ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ZrlPersisterData first;
    if (!JsonDataSerializer::FromText(text, RecordRef(first)).empty()) return 0;
    const std::string written = JsonDataSerializer::ToText(RecordRef(first));
    if (written != FullRead(text)) std::abort();
    if (written !=
        Brisolen::Scene::ToJson(first).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
        std::abort();
    ZrlPersisterData second;
    if (!JsonDataSerializer::FromText(written, RecordRef(second)).empty()) std::abort();
    if (JsonDataSerializer::ToText(RecordRef(second)) != written) std::abort();
    return 0;
}
