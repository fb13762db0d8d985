/*
 * Links a scene's texts and mirrors to the engine's LocalizationManager. StartSceneController
 * finds the manager, registers as its listener and gathers the targets once; SetLocaleTexts then
 * runs over those lists at the start and at each language change.
 */
#include "locale/LocaleSceneManager.h"

#include "core/BrisEngine.h"
#include "generic/StringExt.h"
#include "locale/LocaleCode.h"
#include "locale/LocaleMirror.h"
#include "locale/LocalizationManager.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Locale {

void LocaleSceneManager::StartSceneController(Core::ISceneStarter* sceneStarter) {
    Core::BrisEngine* engine = sceneStarter ? sceneStarter->Engine() : nullptr;
    m_localeManager = engine ? engine->GetSystem<LocalizationManager>() : nullptr;
    if (!m_localeManager) {
        Platform::Log::Error("LocaleSceneManager on " + Owner()->Path() +
                             ": the engine has no LocalizationManager; the texts stay as written");
        return;
    }
    m_localeManager->SetListener(this);
    if (!m_root)
        Platform::Log::Error("LocaleSceneManager.m_root on " + Owner()->Path() +
                             ": names no object; no text is localised");
    else
        for (ILocaleText* t : m_root->GetComponentsInDescendants<ILocaleText>(true)) m_localeTexts.Add(t);
    if (m_root) m_mirrors = m_root->GetComponentsInDescendants<LocaleMirror>(true);
    // SetListener makes no callback, so the first fill is done here.
    SetLocaleTexts();
}

void LocaleSceneManager::OnChangeLanguage(const std::string&) { SetLocaleTexts(); }

void LocaleSceneManager::SetLocaleTexts() {
    // Still null before the start, or when the engine has no manager.
    if (!m_localeManager) return;
    for (ILocaleText* t : m_localeTexts) t->SetLocText(m_localeManager->GetDisplayText(t->LocId()));
    // Before a language is set Lang() is empty, which counts as left to right.
    for (LocaleMirror* m : m_mirrors) m->SetRightToLeft(IsRightToLeft(m_localeManager->Lang()));
}

void LocaleSceneManager::Show(bool flag) {
    if (m_localeManager) m_localeManager->Show(flag);
}

// IsAlive has to be tested first, since Listener() would otherwise read a destroyed manager. The
// comparison with this leaves another listener's registration in place.
void LocaleSceneManager::OnDestroy() {
    // A scene torn down without a scene change (a test, the tool) must not leave itself behind.
    if (LocalizationManager::IsAlive(m_localeManager) && m_localeManager->Listener() == this)
        m_localeManager->SetListener(nullptr);
}

}  // namespace Brisolen::Locale

BRISOLEN_REGISTER_COMPONENT(Brisolen::Locale::LocaleSceneManager)
