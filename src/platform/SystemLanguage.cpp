/*
 * Gathers locale names from the environment unchanged, duplicates kept: LANGUAGE=de:en and
 * LANG=de_AT.UTF-8, with the other two variables unset, give de, en, de_AT.UTF-8.
 */
#include "platform/SystemLanguage.h"

#include <cstdlib>
#include <sstream>

namespace Platform {

std::vector<std::string> SystemLanguageNames() {
    std::vector<std::string> names;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::istringstream in(list);
        for (std::string name; std::getline(in, name, ':');)
            if (!name.empty()) names.push_back(name);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) names.emplace_back(value);
    return names;
}

}  // namespace Platform
