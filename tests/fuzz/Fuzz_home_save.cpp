// The home's save, "nestwick.txt", on arbitrary text: it reads or is refused without harm, and
// what reads writes back to a text that reads as the same record, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "home/NestwickPersister.h"
#include "platform/Log.h"
#include "zarlo/persistence/JsonDataSerializer.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::RecordRef;
using Tanglepod::Nestwick::NestwickPersisterData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NestwickPersisterData first;
    if (!JsonDataSerializer::FromText(std::string(reinterpret_cast<const char*>(data), size), RecordRef(first)).empty())
        return 0;
    const std::string written = JsonDataSerializer::ToText(RecordRef(first));
    NestwickPersisterData second;
    if (!JsonDataSerializer::FromText(written, RecordRef(second)).empty()) std::abort();
    if (JsonDataSerializer::ToText(RecordRef(second)) != written) std::abort();
    return 0;
}
