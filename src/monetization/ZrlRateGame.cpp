/*
 * Links room events to the rate prompt: each component finds the RateGameManager at
 * initialisation, then matches incoming events against its own list and calls AddCount or Show.
 * Without a manager, or while inactive, they ignore the event and return false.
 */
#include "monetization/ZrlRateGame.h"

#include <algorithm>

#include "core/BrisEngine.h"
#include "core/ISceneController.h"
#include "monetization/RateGameManager.h"
#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlRateGameCounter)
BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlShowRateGame)

namespace Brisolen::Zarlo {

namespace {
// One matching record is enough, so an event that fits several records still counts once. An empty
// list matches nothing.
bool AnyMatch(const std::vector<BaseReceiverEv>& records, const BaseSenderEv& ev, EventScope scope) {
    return std::any_of(records.begin(), records.end(),
                       [&](const BaseReceiverEv& r) { return r.Matches(ev, scope, false); });
}
}  // namespace

void ZrlRateGameComponent::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    Core::BrisEngine* engine = sceneStarter ? sceneStarter->Engine() : Core::BrisEngine::Instance();
    m_system = engine ? engine->GetSystem<RateGameSystem::RateGameManager>() : nullptr;
    if (!m_system)
        Platform::ReportDesignerError(*this, "", "no RateGameManager among the engine's systems",
                                      "add the rate prompt to the engine root's system templates");
}

bool ZrlRateGameCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_system || !AnyMatch(m_onAddCount, ev, scope)) return false;
    m_system->AddCount();
    // The count stays at or above the threshold until Show resets it, so with a threshold of 5 the
    // event goes out at the fifth count and again at the sixth if the prompt was not shown in
    // between.
    if (m_system->IsExceedCounter()) BroadcastEvent(m_onExceedMaxEv);
    return true;
}

bool ZrlShowRateGame::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_system || !AnyMatch(m_shouldShowRateGame, ev, scope)) return false;
    m_system->Show(m_isCheckCounter);
    // True means the event matched, even if Show declined to open the prompt.
    return true;
}

}  // namespace Brisolen::Zarlo
