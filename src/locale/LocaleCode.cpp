/*
 * Converts between language enumerators and their code strings through one static table, so a code
 * is spelled in a single place for lookups both ways and for messages.
 */
#include "locale/LocaleCode.h"

namespace Brisolen::Locale {

const Platform::EnumInfo& EnumInfoOf(LocaleCode) {
    static const Platform::EnumInfo info{"LocaleCode",
                                         {{"en", 0}, {"es", 1}, {"it", 2}, {"nl", 3}, {"de", 4}, {"ch", 5},
                                          {"jp", 6}, {"fr", 7}, {"ru", 8}, {"pt", 9}, {"sv", 10}, {"ar", 11}}};
    return info;
}

std::string CodeOf(LocaleCode code) {
    for (const auto& e : EnumInfoOf(code).entries)
        if (e.value == static_cast<int>(code)) return e.name;
    // A number cast to LocaleCode that has no entry gives an empty string.
    return {};
}

std::optional<LocaleCode> ParseLocaleCode(std::string_view code) {
    // The argument only selects the overload; any enumerator would reach the same table.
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

}  // namespace Brisolen::Locale
