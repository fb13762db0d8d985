// The save-file reader on arbitrary text. It must never crash, and a text that reads as the play
// state must write back to a text that reads as the same play state, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "zarlo/JsonDataSerializer.h"
#include "zarlo/ZrlPersisterData.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::RecordRef;
using Brisolen::Zarlo::ZrlPersisterData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ZrlPersisterData first;
    if (!JsonDataSerializer::FromText(text, RecordRef(first)).empty()) return 0;
    const std::string written = JsonDataSerializer::ToText(RecordRef(first));
    ZrlPersisterData second;
    if (!JsonDataSerializer::FromText(written, RecordRef(second)).empty()) std::abort();
    if (JsonDataSerializer::ToText(RecordRef(second)) != written) std::abort();
    return 0;
}
