/*
 * Drives the main menu: OnPromptButton turns each button's action into a call, and
 * StartSceneController first hides the panels and fetches the system and sound manager the other
 * methods share. Panels open and close through ShowPanel, which also moves the cross-promotion
 * banner out of the way. A start over runs in steps, from the parental gate to the panel's
 * question to the erase, and UpdateSceneController then times the confirmation.
 */
#include "studio/TgpZrlMenu.h"

#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "locale/LocalizationManager.h"
#include "monetization/CrossPromoBanner.h"
#include "monetization/CrossPromoManager.h"
#include "monetization/ParentalGate.h"
#include "monetization/PrivacyPolicyManager.h"
#include "platform/DesignerError.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "studio/TgpZrlSystem.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Zarlo::TgpZrlMenu)

namespace Tanglepod::Zarlo {

void TgpZrlMenu::StartSceneController(Brisolen::Core::ISceneStarter* sceneStarter) {
    // Done before the system is looked up, so the panels are hidden even when the lookup fails and
    // the method returns early.
    for (Platform::SceneObject* hidden : {m_creditsPanel, m_startOverPanel, m_startOverFailed, m_startOverDone})
        if (hidden) hidden->SetActive(false);
    Brisolen::Core::BrisEngine* engine = sceneStarter ? sceneStarter->Engine() : Brisolen::Core::BrisEngine::Instance();
    m_zrlSystem = engine ? engine->GetSystem<TgpZrlSystem>() : nullptr;
    if (!m_zrlSystem) {
        Platform::ReportDesignerError(*this, "", "no TgpZrlSystem among the engine's systems",
                                      "use the studio's engine prefab");
        return;
    }
    m_sfxManager = m_zrlSystem->Sfx();
    // Both are tested wherever the opening clip is used: the manager may be null and an empty name
    // means no clip.
    if (m_sfxManager && !m_openingSfx.empty()) m_sfxManager->PlaySound(m_openingSfx, 1, 0.2f, false);
    RenderSoundBtn();
    RenderBGMBtn();
}

void TgpZrlMenu::ToGame() {
    Platform::SceneManager& scenes = Platform::World::Current()->Scenes();
    std::string scene = m_defaultPlayScene;
    if (scene.empty()) {
        // The scene after the menu in the build list.
        const auto& list = scenes.BuildList();
        const int next = scenes.ActiveSceneIndex() + 1;
        // With the menu at index 0 of 3 scenes this picks index 1; at index 2, next is 3, past the
        // end, and the name stays empty. An active index of -1 gives 0, which is refused too.
        if (next > 0 && next < static_cast<int>(list.size())) scene = list[static_cast<std::size_t>(next)];
    }
    if (scene.empty()) {
        Platform::ReportDesignerError(*this, "m_defaultPlayScene",
                                      "is empty and no scene follows the menu in the build list",
                                      "name the first room");
        return;
    }
    scenes.LoadScene(scene);
    // Reached only once a scene was requested; when no room is found the menu stays and its clip
    // plays on.
    if (m_sfxManager && !m_openingSfx.empty()) m_sfxManager->StopAudioByName(m_openingSfx, false, 0.f);
}

void TgpZrlMenu::OnMoreGames1() {
    if (m_zrlSystem) Brisolen::Monetization::ParentalGate::OpenLink(m_zrlSystem->MoreGameLink());
}

void TgpZrlMenu::OpenPrivacyPolicy() {
    auto* engine = Brisolen::Core::BrisEngine::Instance();
    auto* privacy = engine ? engine->GetSystem<PrivacyPolicy::PrivacyPolicyManager>() : nullptr;
    // A missing manager and an empty address are reported alike, and the gate is not opened for a
    // link that leads nowhere.
    if (!privacy || privacy->m_privacyPolicyURL.empty()) {
        Platform::ReportDesignerError(
            *this, "", "the privacy button finds no privacy policy address",
            "keep the privacy prompt, with its m_privacyPolicyURL, among the engine's systems");
        return;
    }
    Brisolen::Monetization::ParentalGate::OpenLink(privacy->m_privacyPolicyURL);
}

void TgpZrlMenu::ToggleSound() {
    if (!m_zrlSystem) return;
    m_zrlSystem->SetSoundOn(!m_zrlSystem->IsSoundOn());
    // Drawn from the system's state after the change, so the mark shows what the system holds
    // rather than what was asked of it.
    RenderSoundBtn();
}

void TgpZrlMenu::ToggleBGM() {
    if (!m_zrlSystem) return;
    m_zrlSystem->SetBGMOn(!m_zrlSystem->IsBGMOn());
    RenderBGMBtn();
}

void TgpZrlMenu::ShowCredits(bool show) { ShowPanel(m_creditsPanel, show); }

bool TgpZrlMenu::AskStartOver() {
    // Checked before the gate: otherwise its question could be answered rightly and nothing would
    // follow.
    if (!m_startOverPanel) {
        Platform::ReportDesignerError(*this, "m_startOverPanel",
                                      "is none: the start over cannot ask its second question",
                                      "name the start-over panel");
        return false;
    }
    // The gate outlives the menu scene: its answer must not reach a menu that is gone.
    return Brisolen::Monetization::ParentalGate::Confirm([this, life = Owner()->Life()] {
        if (!life.expired()) ShowStartOver(true);
    });
}

void TgpZrlMenu::ShowStartOver(bool show) {
    // Cleared on opening and on closing, so a failure from an earlier attempt does not greet the
    // next question.
    if (m_startOverFailed) m_startOverFailed->SetActive(false);
    ShowPanel(m_startOverPanel, show);
}

bool TgpZrlMenu::StartOver() {
    // The erase runs only while its question is on screen; a call with the panel hidden, itself or
    // through a parent, is refused.
    if (!m_zrlSystem || !m_startOverPanel || !m_startOverPanel->ActiveInHierarchy()) return false;
    // On failure the panel stays open with the note, so the player can try again or close it.
    if (!m_zrlSystem->StartOver()) {
        if (m_startOverFailed) m_startOverFailed->SetActive(true);
        return false;
    }
    ShowStartOver(false);
    if (m_sfxManager && !m_openingSfx.empty()) m_sfxManager->PlaySound(m_openingSfx, 1, 0.f, false);
    if (m_startOverDone) {
        m_startOverDone->SetActive(true);
        // Starts the countdown that UpdateSceneController runs down; without a confirmation object
        // no time is set.
        m_doneLeft = m_doneSeconds;
    }
    return true;
}

void TgpZrlMenu::UpdateSceneController(float dt) {
    // Zero or less means nothing is being timed. With 3 seconds and steps of 0.5, the sixth update
    // reaches 0 and hides the confirmation.
    if (m_doneLeft <= 0.f) return;
    m_doneLeft -= dt;
    if (m_doneLeft <= 0.f && m_startOverDone) m_startOverDone->SetActive(false);
}

void TgpZrlMenu::ShowPanel(Platform::SceneObject* panel, bool show) {
    // Without a panel the banner is left alone too, as nothing would cover the menu.
    if (!panel) return;
    panel->SetActive(show);
    // The cross-promotion banner draws above every scene: it steps aside while a panel shows.
    auto* engine = Brisolen::Core::BrisEngine::Instance();
    auto* promo = engine ? engine->GetSystem<CrossPromo::CrossPromoManager>() : nullptr;
    if (!promo) return;
    // Closing brings the banner back through the manager, while opening hides the banner object
    // directly, which may be none.
    if (!show) promo->ShowBanner(0);
    else if (promo->m_banner) promo->m_banner->Hide();
}

void TgpZrlMenu::RenderSoundBtn() {
    // The mark stands for "off", hence the negation: it is active exactly while the sound is off.
    if (m_soundOffBtn && m_zrlSystem) m_soundOffBtn->SetActive(!m_zrlSystem->IsSoundOn());
}

void TgpZrlMenu::RenderBGMBtn() {
    if (m_musicOffBtn && m_zrlSystem) m_musicOffBtn->SetActive(!m_zrlSystem->IsBGMOn());
}

void TgpZrlMenu::OnPromptButton(const std::string& action, Platform::ElementRect*) {
    if (action == "play") ToGame();
    else if (action == "more") OnMoreGames1();
    else if (action == "sound") ToggleSound();
    else if (action == "music") ToggleBGM();
    else if (action == "language") {
        if (auto* locale = Brisolen::Core::BrisEngine::Instance()->GetSystem<Brisolen::Locale::LocalizationManager>())
            locale->Show(true);
    } else if (action == "credits" || action == "credits_close") {
        // Both actions share this branch; the comparison gives true for opening and false for
        // closing.
        ShowCredits(action == "credits");
    } else if (action == "privacy") {
        OpenPrivacyPolicy();
    } else if (action == "start_over") {
        AskStartOver();
    } else if (action == "start_over_yes") {
        // The result is not needed here: success and failure show on the panel and the
        // confirmation.
        StartOver();
    } else if (action == "start_over_no") {
        ShowStartOver(false);
    } else {
        // Reached by any action not listed above, so a misspelt one is reported with the valid
        // names instead of being ignored.
        Platform::ReportDesignerError(*this, "", "a button's action \"" + action + "\" is not one of the menu's",
                                      "use play, more, sound, music, language, credits, credits_close, privacy, "
                                      "start_over, start_over_yes or start_over_no");
    }
}

}  // namespace Tanglepod::Zarlo
