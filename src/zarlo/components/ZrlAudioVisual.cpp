#include "zarlo/components/ZrlAudioVisual.h"

#include <algorithm>

#include "audio/SfxManager.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenChainer.h"
#include "zarlo/SaveKeys.h"
#include "zarlo/ZrlObject.h"
#include "zarlo/components/SfxLookup.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlAudioVisual)

void ZrlAudioVisual::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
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
            if (std::find(m_startedTweenIds.begin(), m_startedTweenIds.end(), tween.m_tweenId) == m_startedTweenIds.end())
                m_startedTweenIds.push_back(tween.m_tweenId);
            Owner()->ObjectData().InsertPair(KVData(SaveKeys::LastPlayedTween + ComponentId(), tween.m_tweenId));
        }
    }
    if (!tweenIds.empty())
        Owner()->Tweener()->PlayExistingTween(tweenIds, [this, done = ev.m_onDoneTweenEv] { BroadcastEvent(done); });
    if (m_sfxManager && !ev.m_sfxs.empty()) m_sfxManager->PlaySound(ev.m_sfxs);
}

bool ZrlAudioVisual::Settle() {
    Tween::CTweenChainer* tweener = Owner()->Tweener();
    bool settled = false;
    for (const std::string& id : m_startedTweenIds)
        for (Tween::ITween* tween : tweener->GetExistingTweens(id))
            if (tween->IsPlaying()) {
                tween->FastForward();
                settled = true;
            }
    // Groups whose tweens have all ended finish in this update: their done events are raised.
    if (settled) tweener->Update(0.f);
    return settled;
}

void ZrlAudioVisual::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    std::string tweenId;
    if (!Owner()->ObjectData().TryGetString(SaveKeys::LastPlayedTween + ComponentId(), tweenId)) return;
    Owner()->Tweener()->PlayExistingTween(tweenId);
    Owner()->Tweener()->FastForward();
}

}  // namespace Brisolen::Zarlo
