#pragma once
// The rate prompt: due once m_showCounter events have been counted (scene changes, through the
// studio layer, and designer events through ZrlRateGameCounter), shown by Show, answered by
// its buttons. "no" stops it for good; "ok" asks for the store page through the parental gate
// and stops it once the gate is passed; any other button, or a gate closed or failed, only
// closes it and the count starts again.
#include <string>

#include "core/ISystem.h"
#include "monetization/PromptButton.h"
#include "platform/Component.h"
#include "tween/CTweenChainer.h"

namespace Brisolen::Zarlo {
class RatePersister;
}
namespace Brisolen::Audio {
class SfxManager;
}

namespace RateGameSystem {

class RateGameManager final : public Platform::Component,
                              public Brisolen::Core::ISystem,
                              public Brisolen::Monetization::IPromptButtonHandler {
    BRISOLEN_COMPONENT(RateGameManager)
public:
    Platform::SceneObject* m_viewObj = nullptr;  // the prompt
    Platform::SceneObject* m_buttonClose = nullptr;
    Platform::SceneObject* m_buttonYes = nullptr;
    Platform::SceneObject* m_buttonNo = nullptr;
    int m_showCounter = 5;                    // the count at which the prompt is due
    bool m_checkCounterOnChangeScene = true;  // scene changes count and may show the prompt
    std::string m_rateGameUrlIOS;
    std::string m_rateGameUrlAndroid;
    std::string m_rateGameUrlAmazon;

    void InitSystem() override {}
    void StartSystem(Brisolen::Core::BrisEngine* gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

    bool IsExceedCounter() const;
    bool IsStopShowRate() const;
    void Show(bool checkCounter);
    void Hide();
    void OnButtonPress(const std::string& buttonName);
    void AddCount();
    const std::string& Url() const { return m_url; }

    void OnPromptButton(const std::string& action, Platform::ElementRect*) override { OnButtonPress(action); }
    void VisitFields(Platform::FieldVisitor& v) override;

private:
    Brisolen::Tween::CTweenChainer m_buttonPressTweener;
    Brisolen::Tween::CTweenChainer m_visibilityTweener;
    Brisolen::Audio::SfxManager* m_sfxManager = nullptr;
    Brisolen::Zarlo::RatePersister* m_persister = nullptr;
    std::string m_url;
};

}  // namespace RateGameSystem
