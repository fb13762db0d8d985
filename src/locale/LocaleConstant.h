#pragma once
// Fixed texts of the localisation.
#include <map>
#include <string>

#include "locale/LocaleCode.h"

namespace Brisolen::Locale {

struct LocaleConstant {
    // Shown for a text id that has no text.
    static constexpr const char* NotFoundLocaleText = "??";
    // Each language's name written in that language, for a parent choosing one.
    static const std::map<LocaleCode, std::string>& LocaleStrings();
};

}  // namespace Brisolen::Locale
