#pragma once
// The privacy prompt: on a first launch (until accepted), and only while the make-believe
// system allows it, it fades in after m_appearDelay seconds ("tw_appear"), offers the privacy
// policy and the terms (through the parental gate) and goes for good once accepted
// ("tw_disappear"; the acceptance is written at once). Its buttons ignore presses while it
// appears or disappears. The component sits on the prompt's own root object.
#include <functional>
#include <optional>
#include <string>

#include "core/ISystem.h"
#include "generic/Timer.h"
#include "monetization/PromptButton.h"
#include "platform/Component.h"
#include "tween/CTweenChainer.h"

namespace Platform {
class OpacityGroup;
}

namespace PrivacyPolicy {

class PrivacyPolicyPersister;

class PrivacyPolicyManager final : public Platform::Component,
                                   public Brisolen::Core::ISystem,
                                   public Brisolen::Monetization::IPromptButtonHandler {
    BRISOLEN_COMPONENT(PrivacyPolicyManager)
public:
    std::string m_privacyPolicyURL;
    std::string m_termsOfServiceURL;
    float m_appearDelay = 1.f;
    Platform::OpacityGroup* m_content = nullptr;

    void InitSystem() override {}
    void StartSystem(Brisolen::Core::BrisEngine* gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

    void OnButtonPressed(Platform::ElementRect* clickedImage);
    void OnButtonUnpressed(Platform::ElementRect* clickedImage);
    void PPClick(Platform::ElementRect* clickedImage);
    void TOSClick(Platform::ElementRect* clickedImage);
    void AcceptClick(Platform::ElementRect* clickedImage);
    bool IsLocked() const { return m_lockButton; }

    // Button actions: "pp", "tos", "accept".
    void OnPromptButtonDown(Platform::ElementRect* button) override { OnButtonPressed(button); }
    void OnPromptButtonUp(Platform::ElementRect* button) override { OnButtonUnpressed(button); }
    void OnPromptButton(const std::string& action, Platform::ElementRect* button) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_privacyPolicyURL", m_privacyPolicyURL,
          "the privacy policy page, opened through the parental gate (https)");
        v("m_termsOfServiceURL", m_termsOfServiceURL,
          "the terms of service page, opened through the parental gate (https)");
        v("m_appearDelay", m_appearDelay, "seconds after the start before the prompt fades in");
        v("m_content", m_content, "the prompt's content, kept transparent until it fades in");
    }

private:
    // Plays a tween over the prompt with the buttons locked; then runs done and unlocks.
    void PlayLocked(const char* tweenId, std::function<void()> done);

    PrivacyPolicyPersister* m_persister = nullptr;
    std::optional<Brisolen::Chrono::Timer> m_appearTimer;
    std::optional<Brisolen::Tween::CTweenChainer> m_tweener;
    std::function<void()> m_dropTweener;  // a finished tween's follow-up, run after the chainer's update
    bool m_lockButton = false;
};

}  // namespace PrivacyPolicy
