// The flat JSON reader of the language files on arbitrary text: it must never crash, and no key
// or value it returns can hold a quote (a quote always ends them).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "zarlo/persistence/CJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Brisolen::Serialization::CJson reader;
    const auto table = reader.Deserialize(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : table)
        if (key.find('"') != std::string::npos || value.find('"') != std::string::npos) std::abort();
    return 0;
}
