/*
 * Keeps the on/off state of an active component: the designer flag sets it at the start, the first
 * matching activator record changes it, and loading restores it from the owner's record. The
 * record key ends in the component id, so the id must be set before events or loading.
 */
#include "zarlo/objects/ZrlComponentBase.h"

#include "zarlo/controllers/IGameController.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

void ZrlComponentActive::InitComponent(Core::ISceneStarter*, IGameController* gameController) {
    m_gameController = gameController;
    m_isActive = !m_isInactive;
}

void ZrlComponentActive::Reinit() { m_isActive = !m_isInactive; }

void ZrlComponentActive::OnLoaded() {
    int value = 0;
    // Without a saved value the present state stays; a saved number other than 1 means off.
    if (Owner() && Owner()->ObjectData().TryGetInt(SaveKeys::IsActive + ComponentId(), value)) m_isActive = value == 1;
}

bool ZrlComponentActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (const ActivatorEv& a : m_activateEvs) {
        if (!a.Matches(ev, scope, false)) continue;
        m_isActive = a.m_flag;
        if (Owner())
            Owner()->ObjectData().InsertPair(KVData(SaveKeys::IsActive + ComponentId(), m_isActive ? "1" : "0"));
        return true;
    }
    return false;
}

void ZrlComponentActive::BroadcastEvent(const BaseSenderEv& ev) {
    // Until InitComponent has supplied a controller, events are dropped silently.
    if (ev.IsSendable() && m_gameController) m_gameController->BroadcastEvent(Owner(), ev);
}

}  // namespace Brisolen::Zarlo
