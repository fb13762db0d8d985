#include "zarlo/persistence/CJson.h"

#include "platform/Log.h"

namespace Brisolen::Serialization {

namespace {

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::map<std::string, std::string> CJson::Deserialize(const std::string& json) {
    std::map<std::string, std::string> table;
    for (auto& [key, value] : ReadPairs(json)) {
        if (!table.emplace(key, std::move(value)).second) {
            Platform::Log::Error("CJson: the key \"" + key + "\" occurs twice; nothing was read");
            table.clear();
            break;
        }
    }
    return table;
}

std::vector<std::pair<std::string, std::string>> CJson::ReadPairs(const std::string& json) {
    std::vector<std::pair<std::string, std::string>> pairs;
    m_jsonReader.clear();
    m_jsonReader.str(json);
    auto& in = m_jsonReader;
    auto skipSpace = [&] {
        while (IsSpace(in.peek())) in.get();
    };
    auto collectToQuote = [&] {
        std::string s;
        for (int c = in.peek(); c != EOF && c != Quotes; c = in.peek()) s.push_back(static_cast<char>(in.get()));
        return s;
    };

    // Each turn consumes one character; a key starts where the next one is a quote. The
    // closing quote of a value is the character consumed at the start of the next turn.
    while (in.get() != EOF) {
        if (in.peek() != Quotes) continue;
        in.get();
        std::string key = collectToQuote();
        in.get();
        skipSpace();
        if (in.get() != KvSeparator) continue;
        skipSpace();
        in.get();
        pairs.emplace_back(std::move(key), collectToQuote());
    }
    m_jsonReader.str(std::string());
    return pairs;
}

}  // namespace Brisolen::Serialization
