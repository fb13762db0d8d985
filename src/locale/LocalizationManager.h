#pragma once
// The engine system that holds every language's text table and answers, for a text id, its
// text in the current language. Tables are read once, in InitSystem, from the text resources
// m_path + "/" + m_prefix + code ("locale/locale_fr"), each a flat object of "id": "text" pairs.
//
// Lookup: an empty id, or a current language without a table, gives "??"; an id missing from
// the current table gives the English text, else "??". Before the language is first set,
// lookups use the English table.
//
// One listener (the running scene's LocaleSceneManager) is told of each language change; it is
// dropped at every scene change.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISystem.h"
#include "locale/ILocaleListener.h"
#include "locale/LocaleLangData.h"
#include "platform/Component.h"

namespace Brisolen::Locale {

class LocalizationManager : public Platform::Component, public Core::ISystem {
    BRISOLEN_COMPONENT(LocalizationManager)
public:
    using TextTable = std::map<std::string, std::string>;

    LocalizationManager();
    ~LocalizationManager() override;
    // Whether manager is a manager that still exists (scene controllers may outlive it when a
    // world is torn down).
    static bool IsAlive(const LocalizationManager* manager);

    std::vector<LocaleLangData> m_languages;
    std::string m_path = "locale";
    std::string m_prefix = "locale_";

    // Reads each listed language's table. A missing table is logged and the language skipped;
    // an id repeated in a table keeps its first text and is logged.
    void InitSystem() override;
    void StartSystem(Core::BrisEngine*) override {}
    void UpdateSystem(float) override {}
    // Drops the listener, so nothing of the scene being left is called.
    void OnChangeScene(int) override { m_listener = nullptr; }
    // Opens or closes a language panel; nothing here (a studio form overrides it).
    virtual void Show(bool) {}

    // The current language code as last set (empty before the first write).
    const std::string& Lang() const { return m_lang; }
    // Stores the code as given (even one without a table), then tells the listener at once and
    // fills the texts of every object kept across scene loads.
    void SetLang(std::string code);
    ILocaleListener* Listener() const { return m_listener; }
    void SetListener(ILocaleListener* listener) { m_listener = listener; }

    std::string GetLocalizedText(std::string_view textId) const;
    // A text as it is drawn in the current language: shaped (joined, right to left) in Arabic.
    std::string ForDisplay(std::string text) const;
    // GetLocalizedText, ready to draw.
    std::string GetDisplayText(std::string_view textId) const { return ForDisplay(GetLocalizedText(textId)); }
    // Fills every localised text below root (inactive ones included), for texts that live
    // outside the scenes, such as the prompts of the engine's systems.
    void FillTexts(Platform::SceneObject* root) const;
    // The table of a language code, or none when it was not loaded.
    const TextTable* Table(const std::string& code) const;
    // The resource path of a language's table.
    std::string TablePath(const std::string& code) const { return m_path + "/" + m_prefix + code; }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_languages", m_languages, "languages whose tables are loaded, in order");
        v("m_path", m_path, "resource folder of the tables");
        v("m_prefix", m_prefix, "table file name before the language code");
    }

private:
    std::map<std::string, TextTable> m_localizedTexts;
    std::string m_defaultLanguage = "en";  // the fallback language
    std::string m_lang;
    bool m_isLangSet = false;
    ILocaleListener* m_listener = nullptr;
};

}  // namespace Brisolen::Locale
