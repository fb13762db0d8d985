#pragma once
// The languages the system asks for, most wanted first, as locale names ("de_AT.UTF-8").
#include <string>
#include <vector>

namespace Platform {

// The entries of LANGUAGE (a colon-separated list), then LC_ALL, LC_MESSAGES and LANG, each
// when set and not empty, in that order.
std::vector<std::string> SystemLanguageNames();

}  // namespace Platform
