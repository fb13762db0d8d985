/*
 * Answers a matching event by starting the first listed controller whose scene object is hidden,
 * so events that come close together are spread over the list. OnReceiveEvent passes the event to
 * the base class, then filters by active state and by the configured events before asking GetIndex
 * for a slot.
 */
#include "zarlo/components/particles/ZrlParticleSelector.h"

#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/components/particles/ZrlParticleController.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlParticleSelector)

void ZrlParticleSelector::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    LogDataProblems(*this, *this);
}

void ZrlParticleSelector::CheckData(std::vector<DataProblem>& out) const {
    for (const ZrlParticleController* c : m_particleControllers)
        if (c) return;
    out.push_back({"m_particleControllers", "names no particle controller", "its events start nothing"});
}

bool ZrlParticleSelector::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& select : m_selectParticleControllerEvs) {
        if (!select.Matches(ev, scope, false)) continue;
        // A match counts as handled even when GetIndex gives -1. Returning here also keeps a
        // second matching entry from starting another controller for the same event.
        if (const int index = GetIndex(); index >= 0)
            m_particleControllers[static_cast<std::size_t>(index)]->OnParticleStart();
        return true;
    }
    return false;
}

int ZrlParticleSelector::GetIndex() const {
    for (std::size_t i = 0; i < m_particleControllers.size(); ++i) {
        const ZrlParticleController* c = m_particleControllers[i];
        // Null entries are passed over, so the caller can dereference the returned slot untested:
        // {null, shown, hidden} gives 2.
        if (c && !c->OwnerObject()->Active()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Brisolen::Zarlo
