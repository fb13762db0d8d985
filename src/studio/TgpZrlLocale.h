#pragma once
// The studio's localisation system, which is also the language panel: its object holds the
// panel, hidden at start; PromptButtons below it carry language codes ("en", "ar", ...) as
// their actions, and "close". A language picked on the panel is applied to the running scene,
// kept in the play state at once (read again at the next start), and the panel closes.
#include "locale/LocalizationManager.h"
#include "monetization/PromptButton.h"

namespace Tanglepod::Zarlo {

class TgpZrlLocale final : public Brisolen::Locale::LocalizationManager,
                           public Brisolen::Monetization::IPromptButtonHandler {
    BRISOLEN_COMPONENT(TgpZrlLocale)
public:
    void InitSystem() override;
    void Show(bool flag) override;
    void SetLanguage(const std::string& id);
    void OnPromptButton(const std::string& action, Platform::ElementRect*) override;
};

}  // namespace Tanglepod::Zarlo
