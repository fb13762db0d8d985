#pragma once
// The languages of the game. The enumerator names are the language codes used everywhere as
// strings (tables, saved play state, --lang); the numbers are stored in scene files.
// Chinese and Japanese are "ch" and "jp".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fields.h"

namespace Brisolen::Locale {

enum class LocaleCode {
    en = 0,
    es = 1,
    it = 2,
    nl = 3,
    de = 4,
    ch = 5,
    jp = 6,
    fr = 7,
    ru = 8,
    pt = 9,
    sv = 10,
    ar = 11
};

const Platform::EnumInfo& EnumInfoOf(LocaleCode);

// The code string of a language ("en").
std::string CodeOf(LocaleCode code);
// The language of an exact code string (case matters: "AR" is none).
std::optional<LocaleCode> ParseLocaleCode(std::string_view code);
// Every code, in enumeration order, separated by spaces (for messages).
std::string AllLocaleCodes();

// The language of a system or browser locale name: "pt_BR.UTF-8", "de-AT", "zh_CN" (Chinese
// is "ch"), "ja" ("jp"); letter case does not count. None for "C", "POSIX" or a language the
// game has no table for.
std::optional<LocaleCode> LocaleOfSystemName(std::string_view name);
// The first of the names, in order, that is one of the game's languages; English when none is.
LocaleCode PickSystemLocale(const std::vector<std::string>& names);

}  // namespace Brisolen::Locale
