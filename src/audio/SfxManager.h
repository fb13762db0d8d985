#pragma once
// Plays any named sound clip, sound effects and the looping music alike, on a fixed pool of
// players, and holds the app's two volume settings. Components ask it by clip name, usually
// through an SfxData record:
//
//   auto* sfx = BrisEngine::Instance()->GetSystem<AudioSystem>()->GetManager<SfxManager>();
//   sfx->PlaySound(m_sfx);                       // an SfxData set by the designer
//   sfx->PlaySound("tap", 1, 0.f, false);        // once, at once, no fade
//
// A request for an unknown clip, or with every player busy, does nothing.
#include <string>
#include <vector>

#include "audio/CSound.h"
#include "audio/ClipTable.h"
#include "audio/IAudioManager.h"
#include "audio/SfxData.h"
#include "platform/Component.h"

namespace Brisolen::Audio {

class SfxManager final : public Platform::Component, public IAudioManager {
    BRISOLEN_COMPONENT(SfxManager)
public:
    // Fade-in speed of sounds started here, volume units per second.
    static constexpr float kFadeSpeed = 0.5f;
    // Fade-out speed when an SfxData stops its clip.
    static constexpr float kStopFadeSpeed = 1.0f;

    std::vector<CSound*> m_sources;
    std::string m_path;

    // Sound-effect volume: written to every player that does not hold a music clip, idle ones
    // included.
    float Volume() const override { return m_volume; }
    void SetVolume(float volume) override;
    // Music volume: written to every player that holds one of the two music clips.
    float BGMVolume() const { return m_BGMVolume; }
    void SetBGMVolume(float volume);
    // The clip names that count as music.
    void SetBGMName(std::string menuBGM, std::string gameBGM);

    // loopCount is the number of plays (1: once; negative: endless). delay in seconds before the
    // first start; isFade fades in from silence at every start.
    void PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                   CSound::Callback onStopCallback = nullptr);
    // The designer forms: SfxData counts extra repeats (0: once).
    void PlaySound(const SfxData& sfxData);
    void PlaySound(const std::vector<SfxData>& sfxData);
    // Stops every player holding the clip, playing or still waiting out its delay. With isFade,
    // one past its delay fades out at `delay` volume units per second and then resets; one still
    // waiting is cancelled at once.
    void StopAudioByName(const std::string& audioClipName, bool isFade, float delay);
    // Whether a player holding the clip is playing (one waiting out its delay is not).
    bool IsSoundPlaying(const std::string& audioClipName) const;
    // Whether a player holds the clip: playing, or armed and waiting out its delay (even a
    // zero one, which ends at the next update). What a caller asks before starting a clip it
    // wants only once, such as the music.
    bool IsSoundHeld(const std::string& audioClipName) const;
    // Resets every player of the pool, music included.
    void StopAllAudio();

    void InitAudioManager() override;
    void OnChangeScene(int) override {}
    void UpdateAudio(float dt) override;

    // The clip of that name loaded at initialisation, or none.
    Platform::AudioClip* FindClip(const std::string& name) const { return Audio::FindClip(m_audioClips, name); }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_sources", m_sources, "the pool, searched in this order; never grows");
        v("m_path", m_path, "resource folder of the clips (\"sounds\")");
    }

private:
    // An unset music name names no clip: idle players, which hold none, are never music.
    bool IsMusic(const std::string& clipName) const {
        return !clipName.empty() && (clipName == m_gameBGM || clipName == m_menuBGM);
    }

    ClipTable m_audioClips;
    float m_volume = 0.f;
    float m_BGMVolume = 0.f;
    std::string m_menuBGM;
    std::string m_gameBGM;
};

}  // namespace Brisolen::Audio
