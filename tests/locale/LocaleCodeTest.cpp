// The language of a system's or a browser's locale names.
#include "locale/LocaleCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using Brisolen::Locale::LocaleCode;

namespace {

TEST(SystemLocaleTest, ASystemOrBrowserLocaleNameMapsToOneOfTheGamesLanguages) {
    // Region, encoding and "@" modifier are ignored, as is letter case. The game's own codes
    // differ from the system's for Chinese and Japanese: "zh" gives ch and "ja" gives jp, while
    // "jp" as a system name gives nothing.
    const std::vector<std::pair<std::string, std::optional<LocaleCode>>> cases = {
        {"pt_BR.UTF-8", LocaleCode::pt},
        {"de-AT", LocaleCode::de},
        {"zh_CN.GB2312", LocaleCode::ch},
        {"ja", LocaleCode::jp},
        {"SV_se", LocaleCode::sv},
        {"ar_EG@latin", LocaleCode::ar},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"ko_KR", std::nullopt},
        {"jp", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(Brisolen::Locale::LocaleOfSystemName(name), code) << name;
    // The first name with a known language wins: "C.UTF-8" and "ko" have none, so "fr_CA" decides
    // before "de" is reached. With no match at all, English is used.
    EXPECT_EQ(Brisolen::Locale::PickSystemLocale({"C.UTF-8", "ko", "fr_CA", "de"}), LocaleCode::fr);
    EXPECT_EQ(Brisolen::Locale::PickSystemLocale({"C.UTF-8", "ko"}), LocaleCode::en);
    EXPECT_EQ(Brisolen::Locale::PickSystemLocale({}), LocaleCode::en);
}

}  // namespace
