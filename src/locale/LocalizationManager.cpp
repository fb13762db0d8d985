#include "locale/LocalizationManager.h"

#include <set>

#include "generic/StringExt.h"
#include "locale/ILocaleText.h"
#include "locale/LocaleCode.h"
#include "locale/LocaleConstant.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/persistence/CJson.h"

namespace Brisolen::Locale {

namespace {
// Holds addresses that are compared but never dereferenced, so IsAlive can be asked about a
// manager already destroyed.
std::set<const LocalizationManager*>& Alive() {
    static std::set<const LocalizationManager*> alive;
    return alive;
}
}  // namespace

LocalizationManager::LocalizationManager() { Alive().insert(this); }
LocalizationManager::~LocalizationManager() { Alive().erase(this); }
bool LocalizationManager::IsAlive(const LocalizationManager* manager) { return manager && Alive().count(manager); }

void LocalizationManager::InitSystem() {
    Serialization::CJson reader;
    for (const LocaleLangData& lang : m_languages) {
        const std::string code = CodeOf(lang.m_code);
        const std::string path = TablePath(code);
        if (m_localizedTexts.count(code)) continue;  // listed twice: loaded once
        const std::optional<std::string> text = Platform::Resources::Get().LoadText(path);
        if (!text) {
            Platform::Log::Error("LocalizationManager: no language table " + path + "; the language \"" + code +
                                 "\" is skipped");
            continue;
        }
        TextTable table;
        // Limits the log to one line per id in a table, however often it repeats.
        std::set<std::string> reported;
        for (auto& [id, value] : reader.ReadPairs(*text))
            if (!table.emplace(id, std::move(value)).second && reported.insert(id).second)
                Platform::Log::Error("LocalizationManager: " + path + ": the text id \"" + id +
                                     "\" occurs more than once; its first text is kept");
        m_localizedTexts.emplace(code, std::move(table));
    }
}

void LocalizationManager::SetLang(std::string code) {
    // Stored before anyone is told, because the listener and FillTexts look texts up through
    // m_lang.
    m_lang = std::move(code);
    m_isLangSet = true;
    if (m_listener) m_listener->OnChangeLanguage(m_lang);
    // The texts that live outside the running scene (the prompts and panels of the engine's
    // systems, kept across scene loads) follow at once too, shown or not.
    if (Platform::World* world = Platform::World::Current())
        for (const auto& root : world->Scenes().Kept().Objects()) FillTexts(root.get());
}

const LocalizationManager::TextTable* LocalizationManager::Table(const std::string& code) const {
    auto it = m_localizedTexts.find(code);
    return it == m_localizedTexts.end() ? nullptr : &it->second;
}

std::string LocalizationManager::GetLocalizedText(std::string_view textId) const {
    if (textId.empty()) return LocaleConstant::NotFoundLocaleText;
    const TextTable* current = Table(m_isLangSet ? m_lang : m_defaultLanguage);
    if (!current) return LocaleConstant::NotFoundLocaleText;
    const std::string id(textId);
    // An id that is present with an empty text returns that empty text; only an absent id goes on
    // to the default table.
    if (auto it = current->find(id); it != current->end()) return it->second;
    if (const TextTable* fallback = Table(m_defaultLanguage))
        if (auto it = fallback->find(id); it != fallback->end()) return it->second;
    return LocaleConstant::NotFoundLocaleText;
}

namespace {
// Arabic letters (U+0600 to U+06FF) begin with the UTF-8 lead bytes 0xD8 to 0xDB.
bool StartsWithArabic(const std::string& text) {
    // The cast matters where char is signed: 0xD8 would read as -40 and miss the range. Only the
    // first byte counts, so a text that opens with a digit or a space is not recognised.
    const auto first = text.empty() ? 0u : static_cast<unsigned char>(text.front());
    return first >= 0xD8 && first <= 0xDB;
}
}  // namespace

// Arabic texts are shaped in every language, so the language panel's "Arabic" is joined and
// right to left while the game speaks English too.
std::string LocalizationManager::ForDisplay(std::string text) const {
    return StringExt::IsEqual(m_lang, CodeOf(LocaleCode::ar)) || StartsWithArabic(text)
               ? Platform::ArabicShaper::Shape(text)
               : text;
}

void LocalizationManager::FillTexts(Platform::SceneObject* root) const {
    if (!root) return;
    for (ILocaleText* t : root->GetComponentsInDescendants<ILocaleText>(true))
        t->SetLocText(GetDisplayText(t->LocId()));
}

}  // namespace Brisolen::Locale

BRISOLEN_REGISTER_COMPONENT(Brisolen::Locale::LocalizationManager)
