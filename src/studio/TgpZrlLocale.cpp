/*
 * Runs the language panel: a button's action either closes it or goes to SetLanguage, which
 * applies the language, stores it and hides the panel.
 */
#include "studio/TgpZrlLocale.h"

#include "core/BrisEngine.h"
#include "locale/LocaleCode.h"
#include "platform/DesignerError.h"
#include "scene/ComponentRegistry.h"
#include "studio/TgpZrlSystem.h"
#include "zarlo/persistence/ZrlPersister.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Zarlo::TgpZrlLocale)

namespace Tanglepod::Zarlo {

void TgpZrlLocale::InitSystem() {
    LocalizationManager::InitSystem();
    Show(false);
}

void TgpZrlLocale::Show(bool flag) {
    if (flag) {
        // Filled at each opening, before the panel becomes active.
        FillTexts(Owner());
        // Above the other services' views (the cross-promotion banner is a later sibling).
        Owner()->GetRect()->SetAsLastSibling();
    }
    Owner()->SetActive(flag);
}

void TgpZrlLocale::SetLanguage(const std::string& id) {
    SetLang(id);
    if (auto* engine = Brisolen::Core::BrisEngine::Instance())
        if (auto* system = engine->GetSystem<TgpZrlSystem>(); system && system->Persister()) {
            // Set before SaveSettings, so that the save includes it. Without a system or persister
            // the language still changes, but is not stored.
            system->Persister()->SetLanguage(id);
            system->SaveSettings();
        }
    Show(false);
}

void TgpZrlLocale::OnPromptButton(const std::string& action, Platform::ElementRect*) {
    // Any action but "close" is taken as a language code, unchecked here.
    if (action == "close") Show(false);
    else SetLanguage(action);
}

}  // namespace Tanglepod::Zarlo
