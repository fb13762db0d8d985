/*
 * Writes a localised text into the element named by m_text, or else into one on the same object.
 */
#include "locale/LocaleText.h"

#include "platform/Log.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Locale {

void LocaleText::SetLocText(const std::string& text) {
    // Looked up at each call, so an element added later is still found.
    Platform::Text* target = m_text ? m_text : Owner()->GetComponent<Platform::Text>();
    if (!target) {
        if (!m_reported)
            Platform::Log::Error("LocaleText on " + Owner()->Path() + ": no text element to fill (text id \"" +
                                 m_textId + "\")");
        m_reported = true;
        return;
    }
    target->SetText(text);
}

}  // namespace Brisolen::Locale

BRISOLEN_REGISTER_COMPONENT(Brisolen::Locale::LocaleText)
