#pragma once
// The menu scene's controller. Its buttons are PromptButtons below it with the actions "play"
// (the first room), "more" (more games, through the parental gate), "sound" and "music" (the
// switches, each with its own off mark), "language" (opens the language panel), "credits" and
// "credits_close" (shows and hides the credits panel), "privacy" (the privacy policy, through
// the parental gate), and the start over: "start_over" asks
// the parental gate, after which the start-over panel says what would be erased and asks once
// more; "start_over_yes" erases the play, "start_over_no" closes the panel and keeps it.
#include <string>

#include "core/ISceneController.h"
#include "monetization/PromptButton.h"
#include "platform/Component.h"

namespace Brisolen::Audio {
class SfxManager;
}

namespace Tanglepod::Zarlo {

class TgpZrlSystem;

class TgpZrlMenu final : public Platform::Component,
                         public Brisolen::Core::ISceneController,
                         public Brisolen::Monetization::IPromptButtonHandler {
    BRISOLEN_COMPONENT(TgpZrlMenu)
public:
    Platform::SceneObject* m_soundOffBtn = nullptr;
    Platform::SceneObject* m_musicOffBtn = nullptr;
    std::string m_openingSfx;
    std::string m_defaultPlayScene;
    Platform::SceneObject* m_creditsPanel = nullptr;
    Platform::SceneObject* m_startOverPanel = nullptr;
    Platform::SceneObject* m_startOverFailed = nullptr;
    Platform::SceneObject* m_startOverDone = nullptr;
    float m_doneSeconds = 3.f;

    void InitSceneController(Brisolen::Core::ISceneStarter*) override {}
    void StartSceneController(Brisolen::Core::ISceneStarter* sceneStarter) override;
    // Hides the erase's confirmation once its time is up.
    void UpdateSceneController(float dt) override;

    void ToGame();
    void OnMoreGames1();
    // The privacy prompt's policy page, through the parental gate.
    void OpenPrivacyPolicy();
    void ToggleSound();
    void ToggleBGM();

    void OnPromptButton(const std::string& action, Platform::ElementRect*) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_soundOffBtn", m_soundOffBtn, "the mark shown over the sound switch while the effects are off");
        v("m_musicOffBtn", m_musicOffBtn, "the mark shown over the music switch while the music is off");
        v("m_openingSfx", m_openingSfx, "a clip played once, 0.2 s after the menu starts; empty: none");
        v("m_defaultPlayScene", m_defaultPlayScene,
          "the scene the play button opens; empty: the one after the menu in the build list");
        v("m_creditsPanel", m_creditsPanel,
          "the credits panel, hidden at the start; none: the credits button does nothing");
        v("m_startOverPanel", m_startOverPanel, "says what a start over erases and asks again; hidden at start");
        v("m_startOverFailed", m_startOverFailed,
          "shown on the start-over panel when the erase could not be written; hidden at start");
        v("m_startOverDone", m_startOverDone,
          "a short confirmation shown for m_doneSeconds after the erase; hidden at start; may be none");
        v("m_doneSeconds", m_doneSeconds, "seconds the confirmation of the erase stays");
    }

    // Shows or hides the credits panel (the cross-promotion banner makes way for it).
    void ShowCredits(bool show);
    // The parental gate first; its right answer opens the start-over panel. False when the
    // gate cannot ask (see ParentalGate::Confirm).
    bool AskStartOver();
    // Erases the play (TgpZrlSystem::StartOver), closes the panel and shows m_startOverDone for
    // a moment; when the files could not be written the panel stays open and shows
    // m_startOverFailed instead.
    bool StartOver();
    void ShowStartOver(bool show);

private:
    // A panel over the menu, which the cross-promotion banner (drawn above every scene) makes way for.
    void ShowPanel(Platform::SceneObject* panel, bool show);
    void RenderSoundBtn();
    void RenderBGMBtn();

    Brisolen::Audio::SfxManager* m_sfxManager = nullptr;
    TgpZrlSystem* m_zrlSystem = nullptr;
    float m_doneLeft = 0.f;  // seconds the erase's confirmation still shows
};

}  // namespace Tanglepod::Zarlo
