#pragma once
// Answers events with one of the owner's prepared tweens (a wiggle, a door swinging open) and
// sounds, and raises an event when the tween has finished. The last tween it started is saved
// ("last_tween" + component id) and, after a reload, played again and jumped to its end, so an
// opened door is still open (one that repeats until stopped plays on); no sound and no event
// come with that.
#include <optional>
#include <string>
#include <vector>

#include "audio/SfxData.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Audio {
class SfxManager;
}

namespace Brisolen::Zarlo {

struct TweenableData {
    std::string m_tweenId;
    bool m_shouldStop = false;

    template <class V>
    void Fields(V& v) {
        v("m_tweenId", m_tweenId, "id of one of the owner's tweens; empty: no tween");
        v("m_shouldStop", m_shouldStop, "stop that tween instead of playing it");
    }
};

struct TweenSenderEv : BaseSenderEv {
    TweenSenderEv() = default;
    explicit TweenSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}
};

struct AudioVisualEv : BaseReceiverEv {
    TweenableData m_tween;
    std::vector<Audio::SfxData> m_sfxs;
    TweenSenderEv m_onDoneTweenEv;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_tween", m_tween, "the tween to play or stop");
        v("m_sfxs", m_sfxs, "sounds played with it, in order");
        v("m_onDoneTweenEv", m_onDoneTweenEv, "raised when the tween completes, or at once when it is stopped");
    }
};

class ZrlAudioVisual final : public ZrlComponentActive, public ISettlingComponent {
    BRISOLEN_COMPONENT(ZrlAudioVisual)
public:
    std::vector<AudioVisualEv> m_audioVisualEvs;
    std::vector<std::string> m_onStartTweenIds;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnLoaded() override;
    // The tweens its rules started that still play jump to their end, and their done events
    // are raised (which may start the next rule's tweens, settled in turn).
    bool Settle() override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_audioVisualEvs", m_audioVisualEvs, "events answered with a tween and sounds; the first match acts");
        v("m_onStartTweenIds", m_onStartTweenIds,
          "tweens of the owner played as the room is set up, before a saved state is put back");
    }

private:
    void PlayAudioVisual(const AudioVisualEv& ev);

    Audio::SfxManager* m_sfxManager = nullptr;
    // A rule's tweens under way, whose done event is still to come.
    struct PendingDone {
        int play;  // numbers the plays of this component
        std::string tweenId;
        TweenSenderEv done;
    };
    // Takes the play out of m_pendingDone; none when it was not there.
    std::optional<PendingDone> Forget(int play);
    void RaiseDone(int play);

    std::vector<PendingDone> m_pendingDone;
    int m_plays = 0;
};

}  // namespace Brisolen::Zarlo
