/*
 * Serves sound requests by clip name from a fixed pool of CSound players. A request takes the
 * first inactive player and arms it; later UpdateAudio calls run its delay, start it and advance
 * its fade and repeats. Its reset makes it inactive, which returns it to the pool.
 * InitAudioManager has to run first, because it loads the clips and frees the players.
 */
#include "audio/SfxManager.h"

#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Audio {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Audio::SfxManager)

void SfxManager::InitAudioManager() {
    m_audioClips = LoadClipTable(m_path, *this);
    for (CSound* s : m_sources) {
        if (!s) {
            Platform::ReportDesignerError(*this, "m_sources", "has an empty entry",
                                          "remove it or point it at an object with a CSound");
            continue;
        }
        if (!s->m_audioSource)
            Platform::ReportDesignerError(*s, "m_audioSource", "is not set", "point it at the object's AudioPlayer");
        // Inactive means free, so the whole pool starts out available whatever the scene had set.
        s->Owner()->SetActive(false);
    }
}

// A stop callback fired from here may call PlaySound: the ending player is still active at that
// moment, so the new sound takes another one and is not wiped by the reset that follows.
void SfxManager::UpdateAudio(float dt) {
    for (CSound* s : m_sources)
        if (s) s->UpdateSound(dt);
}

void SfxManager::PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                           CSound::Callback onStopCallback) {
    Platform::AudioClip* clip = FindClip(audioClipName);
    if (!clip) return;
    for (CSound* s : m_sources) {
        if (!s || s->Owner()->Active()) continue;
        // Taken from the pool now, before it makes any sound.
        s->Owner()->SetActive(true);
        s->PlaySound(clip, loopCount, isFade, delay, kFadeSpeed, std::move(onStopCallback));
        return;
    }
    // Every player is busy: the sound is dropped.
}

void SfxManager::PlaySound(const SfxData& sfxData) {
    if (sfxData.m_sfxName.empty()) return;
    if (sfxData.m_shouldStop) {
        StopAudioByName(sfxData.m_sfxName, false, kStopFadeSpeed);
        return;
    }
    if (sfxData.m_shouldUnique && IsSoundPlaying(sfxData.m_sfxName)) return;
    // Negatives are handled first, because -1 + 1 would give 0, which CSound takes as no play. So
    // 0 becomes 1, 2 becomes 3 and -5 becomes -1.
    const int plays = sfxData.m_loopCount < 0 ? -1 : sfxData.m_loopCount + 1;
    PlaySound(sfxData.m_sfxName, plays, sfxData.m_delay, sfxData.m_isFadeOnPlay);
}

// Requests run in list order, so a stop entry ahead of a play entry for the same clip restarts it.
void SfxManager::PlaySound(const std::vector<SfxData>& sfxData) {
    for (const SfxData& d : sfxData) PlaySound(d);
}

void SfxManager::StopAudioByName(const std::string& audioClipName, bool isFade, float delay) {
    std::vector<CSound*> holding;
    for (CSound* s : m_sources)
        if (s && s->GetAudioName() == audioClipName) holding.push_back(s);
    // ResetSound clears the slot that held the fade-out callback; CSound moves the callback out
    // before calling it, so the lambda is not destroyed while it runs.
    for (CSound* s : holding) {
        // One still waiting out its delay has made no sound yet: nothing to fade, so it is
        // cancelled at once rather than started only to fade away. One past its delay fades,
        // even on the frame between two repeats when its player is not playing.
        if (isFade && !s->IsWaiting()) s->StopFadeSound(delay, [s] { s->ResetSound(); });
        else s->ResetSound();
    }
}

bool SfxManager::IsSoundPlaying(const std::string& audioClipName) const {
    for (const CSound* s : m_sources)
        if (s && s->IsPlaying() && s->GetAudioName() == audioClipName) return true;
    return false;
}

bool SfxManager::IsSoundHeld(const std::string& audioClipName) const {
    for (const CSound* s : m_sources)
        if (s && (s->IsPlaying() || s->IsWaiting()) && s->GetAudioName() == audioClipName) return true;
    return false;
}

void SfxManager::StopAllAudio() {
    for (CSound* s : m_sources)
        if (s) s->ResetSound();
}

// Idle players are included because PlaySound passes no volume: a player starts its next sound, or
// fades up to, the level it was last given.
void SfxManager::SetVolume(float volume) {
    m_volume = volume;
    for (CSound* s : m_sources)
        if (s && !IsMusic(s->GetAudioName())) s->SetVolume(volume);
}

void SfxManager::SetBGMVolume(float volume) {
    m_BGMVolume = volume;
    for (CSound* s : m_sources)
        if (s && IsMusic(s->GetAudioName())) s->SetVolume(volume);
}

void SfxManager::SetBGMName(std::string menuBGM, std::string gameBGM) {
    m_menuBGM = std::move(menuBGM);
    m_gameBGM = std::move(gameBGM);
}

}  // namespace Brisolen::Audio
