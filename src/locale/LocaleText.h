#pragma once
// Placed beside a text element: the scene's LocaleSceneManager fills the element with the text
// of m_textId in the current language.
#include <string>

#include "locale/ILocaleText.h"
#include "platform/Component.h"

namespace Brisolen::Locale {

class LocaleText final : public Platform::Component, public ILocaleText {
    BRISOLEN_COMPONENT(LocaleText)
public:
    Platform::Text* m_text = nullptr;
    std::string m_textId;

    const std::string& LocId() const override { return m_textId; }
    // With no element to fill, logs once with the object's path and does nothing.
    void SetLocText(const std::string& text) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_text", m_text, "text element to fill; none: the one on this object");
        v("m_textId", m_textId, "id of the text in the language tables");
    }

private:
    bool m_reported = false;
};

}  // namespace Brisolen::Locale
