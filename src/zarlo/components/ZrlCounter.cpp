/*
 * Keeps one running number. An incoming event is tried against the rules that change the number,
 * then against those that replace the maximum, and the first match ends the search, so one event
 * does at most one of the two. Rule changes go through a setter that writes the owner's record and
 * redraws the text; initialisation and loading assign the number directly, without comparing it
 * with the maximum.
 */
#include "zarlo/components/ZrlCounter.h"

#include <string>

#include "platform/Graphic.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlCounter)

void ZrlCounter::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_cur = 0;
    ShowCount();
}

void ZrlCounter::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    // A record written before counts were kept has no count: it stays 0.
    int saved = 0;
    if (Owner()->ObjectData().TryGetInt(SaveKeys::CounterValue + ComponentId(), saved)) m_cur = saved;
    ShowCount();
}

bool ZrlCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const CounterDeltaEv& rule : m_deltaEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        // Recorded before the event goes out: its handlers may leave the room, saving it.
        SetCount((rule.m_resetFirst ? 0 : m_cur) + rule.m_delta);
        if (m_hasMaxEv && m_cur >= m_maxCounter) BroadcastEvent(m_onExceedMaxEv);
        return true;
    }
    for (const CounterMaxEv& rule : m_maxEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        // A count already at or above the new maximum raises nothing here; the comparison waits
        // for the next matching delta rule.
        m_maxCounter = rule.m_max;
        return true;
    }
    return false;
}

void ZrlCounter::SetCount(int count) {
    m_cur = count;
    if (Owner()) Owner()->ObjectData().InsertPair(KVData(SaveKeys::CounterValue + ComponentId(), m_cur));
    ShowCount();
}

void ZrlCounter::ShowCount() const {
    if (m_countText) m_countText->SetText(std::to_string(m_cur));
}

}  // namespace Brisolen::Zarlo
