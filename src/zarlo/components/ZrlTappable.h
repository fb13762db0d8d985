#pragma once
// Answers each tap with the next step of a designer-made cycle: every step is a sender event
// with its own sounds (a lamp: on, off, on ...). The current step is saved in the owner's
// record under "tap_idx" + the component id; one step can be the puzzle's solving one.
#include <optional>
#include <vector>

#include "audio/SfxData.h"
#include "generic/Timer.h"
#include "platform/Math.h"
#include "zarlo/components/IPuzzleSolveCondition.h"
#include "zarlo/components/ResizeableImage.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Audio {
class SfxManager;
}

namespace Brisolen::Zarlo {

// One step of a tap cycle: its event and the sounds played with it, in order.
struct TapSenderEv : BaseSenderEv {
    std::vector<Audio::SfxData> m_sfxs;

    TapSenderEv() = default;
    explicit TapSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    template <class V>
    void Fields(V& v) {
        BaseSenderEv::Fields(v);
        v("m_sfxs", m_sfxs, "sounds played with this step, in order");
    }
};

class ZrlTappable final : public ZrlComponentActive, public IUpdateableComponent, public IPuzzleSolveCondition {
    BRISOLEN_COMPONENT(ZrlTappable)
public:
    std::vector<TapSenderEv> m_tapData;
    int m_startIdx = 0;
    bool m_isPuzzleable = false;
    int m_puzzleableIdx = 0;
    bool m_hasNextTapDelay = false;
    float m_delayTapTime = 0.f;
    ResizeableImage m_tapArea;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // The saved step, when there is one, replaces the start step.
    void OnLoaded() override;
    // Runs the block timer.
    void UpdateComponent(float dt) override;
    bool HasSolved() const override { return m_isPuzzleable && m_idx == m_puzzleableIdx; }

    int CurrentIndex() const { return m_idx; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_tapData", m_tapData, "the cycle; at least one entry");
        v("m_startIdx", m_startIdx, "current step before the first tap (clamped to the last)");
        v("m_isPuzzleable", m_isPuzzleable, "takes part in a puzzle");
        v("m_puzzleableIdx", m_puzzleableIdx, "the step that solves it");
        v("m_hasNextTapDelay", m_hasNextTapDelay, "block taps for a while after each tap");
        v("m_delayTapTime", m_delayTapTime, "seconds of the block");
        v("m_tapArea", m_tapArea, "a larger touch area sized at start from a visible image");
    }

private:
    void OnTap(Platform::Vector2 pos);
    bool IsTappable() const { return IsActive() && !m_tapDelayTimer; }

    int m_idx = 0;
    Audio::SfxManager* m_sfxManager = nullptr;
    std::optional<Chrono::Timer> m_tapDelayTimer;
};

}  // namespace Brisolen::Zarlo
