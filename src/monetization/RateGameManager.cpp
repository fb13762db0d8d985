/*
 * Runs the rate prompt from count to answer. AddCount raises the stored count, Show compares it
 * with the threshold, resets it and opens the view, and OnButtonPress plays the button's tween
 * before it closes the view and acts on the answer. The count and the stop flag live in the
 * persister, so without one nothing is counted or shown. Both chainers advance only through
 * UpdateSystem.
 */
#include "monetization/RateGameManager.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "locale/LocalizationManager.h"
#include "monetization/ParentalGate.h"
#include "monetization/RatePersister.h"
#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlSystem.h"
#include "zarlo/persistence/GamePersisters.h"

BRISOLEN_REGISTER_COMPONENT(RateGameSystem::RateGameManager)

namespace RateGameSystem {

using Brisolen::Core::BrisEngine;

void RateGameManager::VisitFields(Platform::FieldVisitor& v) {
    v("m_viewObj", m_viewObj, "the prompt, shown and hidden with its tw_show and tw_hide tweens; must be set");
    v("m_buttonClose", m_buttonClose,
      "the close button; its tween \"onpress\" + action plays before the prompt closes");
    v("m_buttonYes", m_buttonYes, "the \"ok\" button; its press tween plays before the store page is asked for");
    v("m_buttonNo", m_buttonNo, "the \"no\" button; its press tween plays before the prompt closes for good");
    v("m_showCounter", m_showCounter, "the count (scene changes and counted events) at which the prompt is due");
    v("m_checkCounterOnChangeScene", m_checkCounterOnChangeScene,
      "scene changes count towards the prompt and may show it");
    v("m_rateGameUrlIOS", m_rateGameUrlIOS, "the store page for iOS builds (unused on this platform)");
    v("m_rateGameUrlAndroid", m_rateGameUrlAndroid, "the store page opened by \"ok\", through the parental gate");
    v("m_rateGameUrlAmazon", m_rateGameUrlAmazon, "the store page for Amazon builds");
}

void RateGameManager::StartSystem(BrisEngine* engine) {
    auto* system = engine->GetSystem<Brisolen::Zarlo::ZrlSystem>();
    if (auto* audio = engine->GetSystem<Brisolen::Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Brisolen::Audio::SfxManager>();
    if (auto* persisters = engine->GetSystem<Brisolen::Serialization::GamePersisters>())
        m_persister = persisters->GetPersister<Brisolen::Zarlo::RatePersister>();
    if (!m_persister)
        Platform::ReportDesignerError(*this, "", "no RatePersister among the persisters",
                                      "add one below the GamePersisters system");
    // Buttons left unset are skipped here; their answers still work, only without a press tween.
    for (Platform::SceneObject* b : {m_buttonClose, m_buttonYes, m_buttonNo})
        if (b) m_buttonPressTweener.Add(b, true);
    if (m_viewObj) m_visibilityTweener.Add(m_viewObj, true);
    else Platform::ReportDesignerError(*this, "m_viewObj", "is not set", "point it at the prompt's view object");
    // Chosen once at start, so later changes to the url fields have no effect. The Android page is
    // also the fallback when there is no ZrlSystem.
    m_url = system && system->IsAmazon ? m_rateGameUrlAmazon : m_rateGameUrlAndroid;
}

void RateGameManager::UpdateSystem(float dt) {
    m_buttonPressTweener.Update(dt);
    m_visibilityTweener.Update(dt);
}

// Reaching the threshold is enough: with m_showCounter at 5, a count of 4 is not due and the fifth
// AddCount makes it due. The stop flag is not looked at here; Show checks it.
bool RateGameManager::IsExceedCounter() const { return m_persister && m_persister->RateGameCount() >= m_showCounter; }

bool RateGameManager::IsStopShowRate() const { return m_persister && m_persister->StopRateGame(); }

void RateGameManager::AddCount() {
    if (m_persister) m_persister->SetRateGameCount(m_persister->RateGameCount() + 1);
}

// checkCounter false skips only the threshold. The stop flag, a missing persister or an unset view
// still keep the prompt away.
void RateGameManager::Show(bool checkCounter) {
    if (!m_persister || !m_viewObj || m_persister->StopRateGame()) return;
    if (checkCounter && m_persister->RateGameCount() < m_showCounter) return;
    // The count restarts when the prompt is shown, not when it is answered, so a Show that skipped
    // the threshold also discards the counts gathered so far.
    m_persister->SetRateGameCount(0);
    if (auto* texts = BrisEngine::Instance()->GetSystem<Brisolen::Locale::LocalizationManager>())
        texts->FillTexts(m_viewObj);
    m_viewObj->SetActive(true);
    m_visibilityTweener.PlayExistingTween("tw_show");
}

void RateGameManager::Hide() {
    if (m_viewObj) m_viewObj->SetActive(false);
    m_visibilityTweener.PlayExistingTween("tw_hide");
}

// The name selects both tween and answer: "ok" plays "onpressok" and then asks for the store page,
// while "close" plays "onpressclose" and only hides the view.
void RateGameManager::OnButtonPress(const std::string& buttonName) {
    if (m_sfxManager) m_sfxManager->PlaySound("pop", 1, 0.f, false);
    // Holds its own copy of buttonName, because it may run after the press tween, when the
    // caller's string can be gone.
    auto answered = [this, buttonName] {
        Hide();
        // Set in memory only; it reaches the file with the persister's next save.
        if (buttonName == "no" && m_persister) m_persister->SetStopRateGame(true);
        // A yes ends the asking only once a grown-up has passed the gate: a child who said yes
        // and closed the gate has not rated, and the prompt comes again at its next count.
        if (buttonName == "ok")
            Brisolen::Monetization::ParentalGate::OpenLink(m_url, [this] {
                if (m_persister) m_persister->SetStopRateGame(true);
            });
    };
    // A button without its press tween answers at once rather than leaving the prompt stuck.
    if (!m_buttonPressTweener.PlayExistingTween("onpress" + buttonName, answered)) answered();
}

}  // namespace RateGameSystem
