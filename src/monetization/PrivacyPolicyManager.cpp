/*
 * Decides at system start whether the prompt is shown, then drives it from UpdateSystem through a
 * delay timer, an appear tween, the button taps and a disappear tween. m_lockButton ties these
 * phases together: the press and tap handlers do nothing while it is set. Accepting stores the
 * answer first and hides the object only once the closing tween has ended.
 */
#include "monetization/PrivacyPolicyManager.h"

#include "core/BrisEngine.h"
#include "locale/LocalizationManager.h"
#include "monetization/ParentalGate.h"
#include "monetization/PrivacyPolicyPersister.h"
#include "platform/DesignerError.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlSystem.h"
#include "zarlo/persistence/GamePersisters.h"

BRISOLEN_REGISTER_COMPONENT(PrivacyPolicy::PrivacyPolicyManager)

namespace PrivacyPolicy {

void PrivacyPolicyManager::StartSystem(Brisolen::Core::BrisEngine* engine) {
    auto* system = engine->GetSystem<Brisolen::Zarlo::ZrlSystem>();
    if (auto* persisters = engine->GetSystem<Brisolen::Serialization::GamePersisters>())
        m_persister = persisters->GetPersister<PrivacyPolicyPersister>();
    if (!m_persister)
        Platform::ReportDesignerError(*this, "", "no PrivacyPolicyPersister among the persisters",
                                      "add one below the GamePersisters system");
    // The prompt is hidden whenever its answer could not be stored or was already given, so a
    // missing persister counts as nothing to ask.
    if (!m_persister || !m_persister->FirstStart() || !system || !system->m_active) {
        Owner()->SetActive(false);
        return;
    }
    Owner()->SetActive(true);
    if (auto* texts = engine->GetSystem<Brisolen::Locale::LocalizationManager>()) texts->FillTexts(Owner());
    if (m_content) m_content->SetAlpha(0.f);
    m_appearTimer.emplace(m_appearDelay);
    // Locked from here on, not just from the tween: the object is already active during the delay,
    // though its content is transparent.
    m_lockButton = true;
}

void PrivacyPolicyManager::PlayLocked(const char* tweenId, std::function<void()> done) {
    m_lockButton = true;
    m_tweener.emplace();
    m_tweener->Add(Owner(), true);
    // Ends the phase: unlock, follow-up, then destroy the chainer. The follow-up must not call
    // PlayLocked itself, as the reset after it would destroy the new chainer.
    auto finish = [this, done = std::move(done)] {
        m_lockButton = false;
        if (done) done();
        m_tweener.reset();
    };
    // The tween's callback only stores finish, because running it inside the chainer's own Update
    // would destroy the chainer in use. When the tween can't be played, finish runs at once and
    // the prompt does not stay locked.
    if (!m_tweener->PlayExistingTween(tweenId, [this, finish] { m_dropTweener = finish; })) finish();
}

void PrivacyPolicyManager::UpdateSystem(float dt) {
    if (m_appearTimer && !m_appearTimer->UpdateTimer(dt)) {
        m_appearTimer.reset();
        PlayLocked("tw_appear", nullptr);
    }
    if (m_tweener) m_tweener->Update(dt);
    if (m_dropTweener) {
        // Emptied before the call, so the follow-up runs once and not again on the next frame.
        auto finish = std::move(m_dropTweener);
        m_dropTweener = nullptr;
        finish();
    }
}

void PrivacyPolicyManager::OnButtonPressed(Platform::ElementRect* clickedImage) {
    if (!m_lockButton && clickedImage) clickedImage->SetScale({0.95f, 0.95f, 1.f});
}

void PrivacyPolicyManager::OnButtonUnpressed(Platform::ElementRect* clickedImage) {
    if (!m_lockButton && clickedImage) clickedImage->SetScale({1.f, 1.f, 1.f});
}

void PrivacyPolicyManager::PPClick(Platform::ElementRect* clickedImage) {
    if (m_lockButton) return;
    Brisolen::Monetization::ParentalGate::OpenLink(m_privacyPolicyURL);
    if (clickedImage) clickedImage->SetScale({1.f, 1.f, 1.f});
}

void PrivacyPolicyManager::TOSClick(Platform::ElementRect* clickedImage) {
    if (m_lockButton) return;
    Brisolen::Monetization::ParentalGate::OpenLink(m_termsOfServiceURL);
    if (clickedImage) clickedImage->SetScale({1.f, 1.f, 1.f});
}

void PrivacyPolicyManager::AcceptClick(Platform::ElementRect* clickedImage) {
    if (m_lockButton) return;
    // The scale is restored before PlayLocked, since a release that arrives under the lock is
    // ignored and would leave the button at 0.95.
    if (clickedImage) clickedImage->SetScale({1.f, 1.f, 1.f});
    // Saved before the closing tween, so quitting while it plays does not bring the prompt back.
    if (m_persister) {
        m_persister->SetFirstStart(false);
        m_persister->Save();
    }
    PlayLocked("tw_disappear", [this] { Owner()->SetActive(false); });
}

void PrivacyPolicyManager::OnPromptButton(const std::string& action, Platform::ElementRect* button) {
    if (action == "pp") PPClick(button);
    else if (action == "tos") TOSClick(button);
    else if (action == "accept") AcceptClick(button);
    else
        Platform::ReportDesignerError(*this, "", "a button's action \"" + action + "\" is not one of the prompt's",
                                      "use pp, tos or accept");
}

}  // namespace PrivacyPolicy
