#pragma once
// A text element filled from the language tables by its text id.
#include <string>

namespace Brisolen::Locale {

class ILocaleText {
public:
    virtual ~ILocaleText() = default;
    virtual const std::string& LocId() const = 0;
    // Shows text (already shaped where the language needs it).
    virtual void SetLocText(const std::string& text) = 0;
};

}  // namespace Brisolen::Locale
