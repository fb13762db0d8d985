#include "locale/LocaleConstant.h"

namespace Brisolen::Locale {

const std::map<LocaleCode, std::string>& LocaleConstant::LocaleStrings() {
    // The Russian name carries a combining acute accent (U+0301) after its second letter.
    static const std::map<LocaleCode, std::string> names{
        {LocaleCode::en, "English"},    {LocaleCode::es, "español"},  {LocaleCode::it, "italiano"},
        {LocaleCode::nl, "Nederlands"}, {LocaleCode::de, "Deutsch"},  {LocaleCode::ch, "中文"},
        {LocaleCode::jp, "日本語"},     {LocaleCode::fr, "français"}, {LocaleCode::ru, "ру\u0301сский"},
        {LocaleCode::pt, "português"},  {LocaleCode::sv, "svenska"},  {LocaleCode::ar, "عربي"},
    };
    return names;
}

}  // namespace Brisolen::Locale
