/*
 * Turns languages into code strings and back, and maps system locale names onto them. CodeOf,
 * ParseLocaleCode and AllLocaleCodes walk the one table in EnumInfoOf, while PickSystemLocale
 * tries each name through LocaleOfSystemName, which ends in ParseLocaleCode.
 */
#include "locale/LocaleCode.h"

#include <cctype>

namespace Brisolen::Locale {

// The argument only selects this overload and is not read. Names and numbers here must stay in
// step with the enum.
const Platform::EnumInfo& EnumInfoOf(LocaleCode) {
    static const Platform::EnumInfo info{"LocaleCode",
                                         {{"en", 0},
                                          {"es", 1},
                                          {"it", 2},
                                          {"nl", 3},
                                          {"de", 4},
                                          {"ch", 5},
                                          {"jp", 6},
                                          {"fr", 7},
                                          {"ru", 8},
                                          {"pt", 9},
                                          {"sv", 10},
                                          {"ar", 11}}};
    return info;
}

std::string CodeOf(LocaleCode code) {
    for (const auto& e : EnumInfoOf(code).entries)
        if (e.value == static_cast<int>(code)) return e.name;
    // A value cast from a number outside the table ends here, as an empty string.
    return {};
}

std::optional<LocaleCode> ParseLocaleCode(std::string_view code) {
    for (const auto& e : EnumInfoOf(LocaleCode::en).entries)
        if (code == e.name) return static_cast<LocaleCode>(e.value);
    return std::nullopt;
}

std::string AllLocaleCodes() {
    std::string all;
    for (const auto& e : EnumInfoOf(LocaleCode::en).entries) {
        if (!all.empty()) all += ' ';
        all += e.name;
    }
    return all;
}

std::optional<LocaleCode> LocaleOfSystemName(std::string_view name) {
    std::string language;
    // "pt_BR.UTF-8" is cut at the underscore to "pt"; a name with no separator is taken whole. The
    // cast to unsigned char is needed because tolower is undefined for negative values other than
    // EOF.
    for (char c : name.substr(0, name.find_first_of("_-.@")))
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (language == "zh") return LocaleCode::ch;
    if (language == "ja") return LocaleCode::jp;
    // ParseLocaleCode would accept these two as the game's own codes, so they are turned away
    // before it.
    if (language == "ch" || language == "jp") return std::nullopt;  // not language names outside the game
    return ParseLocaleCode(language);
}

LocaleCode PickSystemLocale(const std::vector<std::string>& names) {
    // For "C", "de_AT", "fr" the first gives none and the second ends the search with de.
    for (const std::string& name : names)
        if (const auto code = LocaleOfSystemName(name)) return *code;
    return LocaleCode::en;
}

}  // namespace Brisolen::Locale
