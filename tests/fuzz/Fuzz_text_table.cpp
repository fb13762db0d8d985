// A language's text table on arbitrary text, as the localisation reads it: every pair in file
// order, no key or value holding a quote, and every text shaped for right-to-left display
// without harm (Arabic shaping of whatever bytes a table holds, invalid UTF-8 included).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "platform/Services.h"
#include "zarlo/persistence/CJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Brisolen::Serialization::CJson reader;
    const auto pairs = reader.ReadPairs(text);
    for (const auto& [id, value] : pairs) {
        if (id.find('"') != std::string::npos || value.find('"') != std::string::npos) std::abort();
        (void)Platform::ArabicShaper::Shape(value);
    }
    // The keyed read takes the same pairs, or none at all when an id repeats.
    const auto table = Brisolen::Serialization::CJson().Deserialize(text);
    if (!table.empty() && table.size() != pairs.size()) std::abort();
    for (const auto& [id, value] : pairs)
        if (!table.empty() && table.at(id) != value) std::abort();
    return 0;
}
