#pragma once
// Told at once, inside the write, whenever the current language is set.
#include <string>

namespace Brisolen::Locale {

class ILocaleListener {
public:
    virtual ~ILocaleListener() = default;
    virtual void OnChangeLanguage(const std::string& langId) = 0;
};

}  // namespace Brisolen::Locale
