#pragma once
// A minimal reader of flat JSON objects whose values are all strings in quotes (the language
// files). There is no escape handling: a backslash is an ordinary character and a quote
// always ends a key or a value. Characters outside a key and its value are skipped.
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Brisolen::Serialization {

class CJson {
public:
    // The pairs of the object. A key that occurs twice fails the whole read: the result is then
    // empty and the error is logged.
    std::map<std::string, std::string> Deserialize(const std::string& json);
    // Every pair in file order, repeated keys included (for readers that treat repeats
    // themselves).
    std::vector<std::pair<std::string, std::string>> ReadPairs(const std::string& json);

private:
    std::istringstream m_jsonReader;
    static constexpr char Quotes = '"';
    static constexpr char KvSeparator = ':';
};

}  // namespace Brisolen::Serialization
