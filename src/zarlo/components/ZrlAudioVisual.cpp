#include "zarlo/components/ZrlAudioVisual.h"

#include <algorithm>

#include "audio/SfxManager.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenChainer.h"
#include "zarlo/components/SfxLookup.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlAudioVisual)

void ZrlAudioVisual::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
    // These tweens get no entry in m_pendingDone, so no done event follows them.
    if (!m_onStartTweenIds.empty()) Owner()->Tweener()->PlayExistingTween(m_onStartTweenIds);
}

bool ZrlAudioVisual::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const AudioVisualEv& rule : m_audioVisualEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        PlayAudioVisual(AudioVisualEv(rule));  // a copy: the done event's receivers may change the rules
        return true;
    }
    return false;
}

void ZrlAudioVisual::PlayAudioVisual(const AudioVisualEv& ev) {
    std::vector<std::string> tweenIds;
    const TweenableData& tween = ev.m_tween;
    if (!tween.m_tweenId.empty()) {
        if (tween.m_shouldStop) {
            Owner()->Tweener()->StopTween(tween.m_tweenId);
            BroadcastEvent(ev.m_onDoneTweenEv);
        } else {
            tweenIds.push_back(tween.m_tweenId);
            // Written at the start, not the end, so a save made while the tween runs already names
            // it.
            Owner()->ObjectData().InsertPair(KVData(SaveKeys::LastPlayedTween + ComponentId(), tween.m_tweenId));
        }
    }
    if (!tweenIds.empty()) {
        // The number tells two plays of the same tween id apart.
        const int play = ++m_plays;
        m_pendingDone.push_back({play, tween.m_tweenId, ev.m_onDoneTweenEv});
        // The entry is already listed here, so the callback can find it however early it comes. On
        // false the entry is dropped without raising its event.
        if (!Owner()->Tweener()->PlayExistingTween(tweenIds, [this, play] { RaiseDone(play); })) Forget(play);
    }
    if (m_sfxManager && !ev.m_sfxs.empty()) m_sfxManager->PlaySound(ev.m_sfxs);
}

std::optional<ZrlAudioVisual::PendingDone> ZrlAudioVisual::Forget(int play) {
    const auto it = std::find_if(m_pendingDone.begin(), m_pendingDone.end(),
                                 [play](const PendingDone& p) { return p.play == play; });
    if (it == m_pendingDone.end()) return std::nullopt;
    const PendingDone found = *it;
    m_pendingDone.erase(it);
    return found;
}

void ZrlAudioVisual::RaiseDone(int play) {
    // Raised once: by the end of the tweens or by a save that ended them, whichever comes first.
    if (const std::optional<PendingDone> p = Forget(play)) BroadcastEvent(p->done);
}

bool ZrlAudioVisual::Settle() {
    Tween::CTweenChainer* tweener = Owner()->Tweener();
    bool settled = false;
    const std::vector<PendingDone> pending = m_pendingDone;  // a copy: done events may start new plays
    for (const PendingDone& p : pending) {
        bool playing = false, loops = false;
        for (Tween::ITween* tween : tweener->GetExistingTweens(p.tweenId)) {
            if (!tween->IsPlaying()) continue;
            // A tween that repeats until stopped plays on: it has no end to bring it to.
            if (tween->LoopsForever()) {
                loops = true;
                continue;
            }
            tween->FastForward();
            playing = true;
        }
        if (!playing || loops)
            continue;  // ended already (its group raises the event on its next update), or never ends
        settled = true;
        RaiseDone(p.play);
    }
    return settled;
}

void ZrlAudioVisual::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    std::string tweenId;
    if (!Owner()->ObjectData().TryGetString(SaveKeys::LastPlayedTween + ComponentId(), tweenId)) return;
    Tween::CTweenChainer* tweener = Owner()->Tweener();
    tweener->PlayExistingTween(tweenId);
    // Only that tween jumps to its end, and only where it has one: the start tweens and a
    // tween that repeats until stopped (a wiggle switched on) play on as they did.
    for (Tween::ITween* tween : tweener->GetExistingTweens(tweenId))
        if (!tween->LoopsForever()) tween->FastForward();
}

}  // namespace Brisolen::Zarlo
