#include "zarlo/components/ZrlSequential.h"

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenChainer.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlSequential)

namespace {
// Only a real change: switching costs the frame loop a rebuild of its update list.
void Show(ZrlObject* step, bool shown) {
    Platform::SceneObject* go = step->RootRect()->Owner();
    if (go->Active() != shown) go->SetActive(shown);
}
}  // namespace

void ZrlSequential::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_queues.clear();
    m_cur = m_prev = nullptr;
    for (ZrlObject* step : m_sequences) {
        if (!step) continue;  // a reference that named nothing was reported with the scene file
        Show(step, false);
        m_queues.push_back(step);
    }
    SetNextStep();
}

bool ZrlSequential::IsPlaying() const {
    return (m_cur && m_cur->Tweener()->IsPlaying()) || (m_prev && m_prev->Tweener()->IsPlaying());
}

void ZrlSequential::SetNextStep() {
    // An empty queue also ends here, so the last step is never sent out, though OnReceiveEvent
    // still returns true for the match.
    if (IsPlaying() || m_queues.empty()) return;
    if (m_cur) {
        m_prev = m_cur;
        m_prev->Tweener()->PlayExistingTween(m_doneTweenId);
    }
    m_cur = m_queues.front();
    m_queues.pop_front();
    Show(m_cur, true);
    // The step has left the queue before its tween starts, so an empty queue on completion means
    // it was the last one.
    m_cur->Tweener()->PlayExistingTween(m_startTweenId, [this] {
        if (m_queues.empty() && m_hasDoneEv) BroadcastEvent(m_onDoneEv);
    });
}

bool ZrlSequential::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const SequentialEv& rule : m_sequenceEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        SetNextStep();
        return true;
    }
    return false;
}

void ZrlSequential::UpdateComponent(float) {
    // m_prev stays set after hiding, so this runs every frame; Show then finds nothing to change.
    if (m_prev && !m_prev->Tweener()->IsPlaying()) Show(m_prev, false);
}

}  // namespace Brisolen::Zarlo
