#pragma once
// Plays child objects one after another as steps: each matching event brings in the next step
// with its start tween and sends the previous one out with its done tween (hidden once that
// has played). When the last step has come in, the done event follows. Nothing is saved:
// every visit starts again from the first step.
#include <deque>
#include <string>
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

struct SequentialEv : BaseReceiverEv {};

class ZrlSequential final : public ZrlComponentActive, public IUpdateableComponent {
    BRISOLEN_COMPONENT(ZrlSequential)
public:
    std::vector<ZrlObject*> m_sequences;
    std::string m_startTweenId;
    std::string m_doneTweenId;
    std::vector<SequentialEv> m_sequenceEvs;
    bool m_hasDoneEv = false;
    BaseSenderEv m_onDoneEv;

    // Hides every step, then brings in the first.
    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // True when an advance rule matched (an advance during a transition is dropped).
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Hides the step that went out once its tween has ended.
    void UpdateComponent(float dt) override;

    // The current or the previous step is still tweening.
    bool IsPlaying() const;
    ZrlObject* Current() const { return m_cur; }
    std::size_t StepsLeft() const { return m_queues.size(); }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_sequences", m_sequences, "the step objects, in order; hidden at start, the first comes in at once");
        v("m_startTweenId", m_startTweenId, "tween played on a step as it comes in");
        v("m_doneTweenId", m_doneTweenId, "tween played on a step as it goes out");
        v("m_sequenceEvs", m_sequenceEvs, "events that bring in the next step");
        v("m_hasDoneEv", m_hasDoneEv, "raise m_onDoneEv after the last step");
        v("m_onDoneEv", m_onDoneEv, "raised when the last step's start tween completes");
    }

private:
    void SetNextStep();

    std::deque<ZrlObject*> m_queues;
    ZrlObject* m_cur = nullptr;
    ZrlObject* m_prev = nullptr;
};

}  // namespace Brisolen::Zarlo
