#pragma once
// One sound player: a platform audio player on its own scene object, with a start delay, a
// number of plays, fade-in and fade-out, and callbacks at the end of a fade-out and of play.
// The scene object's active flag marks the player as in use: it is free while inactive.
//
// Not driven by the frame loop: its manager calls UpdateSound once a frame. Life of a player:
// free -> armed (PlaySound) -> waiting out its delay -> playing (fades, repeats) -> reset -> free.
#include <functional>
#include <optional>
#include <string>

#include "audio/AudioFadeType.h"
#include "generic/Timer.h"
#include "platform/Audio.h"
#include "platform/Component.h"

namespace Brisolen::Audio {

class CSound final : public Platform::Component {
    BRISOLEN_COMPONENT(CSound)
public:
    using Callback = std::function<void()>;

    Platform::AudioPlayer* m_audioSource = nullptr;

    // Arms the player; play begins on a later UpdateSound. loopCount is the number of plays
    // (0: none, the stop callback fires and the player resets; negative: endless). fadeSpeed in
    // volume units per second. A null onStopCallback keeps the one already stored.
    void PlaySound(Platform::AudioClip* audioClip, int loopCount, bool isFadeInOnPlay, float delay, float fadeSpeed,
                   Callback onStopCallback);
    // Once a frame: the delay, the fade, then repeats and the end of play.
    void UpdateSound(float dt);
    // Stops at once and frees the player; callbacks are dropped without being called.
    void ResetSound();
    void StopSoundImmediate() { ResetSound(); }
    // Fades out at fadeSpeed (volume units per second) while the sound goes on playing;
    // onFadeOutCallback is called once when the volume reaches silence.
    void StopFadeSound(float fadeSpeed, Callback onFadeOutCallback);
    // Sets the fade state and speed, nothing else.
    void FadeSound(AudioFadeType fadeType, float fadeSpeed);

    bool IsPlaying() const { return m_audioSource && m_audioSource->IsPlaying(); }
    // Name of the clip held, or the empty string when none.
    const std::string& GetAudioName() const;
    // The player's current volume.
    float Volume() const;
    // Sets the volume that fades rise to and that a reset restores, and the current volume.
    void SetVolume(float volume);

    // State, for managers and tests.
    bool IsWaiting() const { return m_delayTimer.has_value(); }
    int LoopCount() const { return m_loopCount; }
    AudioFadeType FadeState() const { return m_fadeState; }
    float MaxVolume() const { return m_maxVolume; }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_audioSource", m_audioSource, "the platform player, usually on the same object");
    }

private:
    void ReplaySound();
    void SetFadeInOnPlay();
    // Sets the platform player's volume, kept to its range 0..1.
    void SetPlayerVolume(float volume);

    std::optional<Chrono::Timer> m_delayTimer;      // none when no delay is pending
    int m_loopCount = 0;                            // plays still to start; negative: endless
    float m_fadeSpeed = 0.f;                        // volume units per second of the current fade
    AudioFadeType m_fadeState = AudioFadeType::IN;  // an idle player settles to NONE on its first update
    float m_maxVolume = 0.f;
    bool m_isFadeInOnPlay = false;
    Callback m_onDoneFadeOutCallback;
    Callback m_onStopCallback;
};

}  // namespace Brisolen::Audio
