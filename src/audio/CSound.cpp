#include "audio/CSound.h"

#include <algorithm>
#include <utility>

#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Audio {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Audio::CSound)

namespace {
// Takes the callback out of its slot before calling it, so the call may store a new one.
void CallOnce(CSound::Callback& slot) {
    if (!slot) return;
    CSound::Callback call = std::move(slot);
    slot = nullptr;
    call();
}
}  // namespace

void CSound::PlaySound(Platform::AudioClip* audioClip, int loopCount, bool isFadeInOnPlay, float delay, float fadeSpeed,
                       Callback onStopCallback) {
    if (m_audioSource) {
        // A new clip replaces the one playing, as changing a player's clip stops it.
        m_audioSource->Stop();
        m_audioSource->SetClip(audioClip);
    }
    m_delayTimer.emplace(delay);
    m_loopCount = loopCount;
    m_fadeSpeed = fadeSpeed;
    m_isFadeInOnPlay = isFadeInOnPlay;
    if (m_isFadeInOnPlay) SetFadeInOnPlay();
    if (onStopCallback) m_onStopCallback = std::move(onStopCallback);
}

void CSound::UpdateSound(float dt) {
    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) return;
        m_delayTimer.reset();
    }
    if (m_fadeState == AudioFadeType::IN) {
        // The step that crosses the maximum is not held back to it.
        if (Volume() < m_maxVolume) SetPlayerVolume(Volume() + m_fadeSpeed * dt);
        else m_fadeState = AudioFadeType::NONE;
    } else if (m_fadeState == AudioFadeType::OUT) {
        if (Volume() > 0.f) {
            SetPlayerVolume(Volume() - m_fadeSpeed * dt);
        } else {
            m_fadeState = AudioFadeType::NONE;
            CallOnce(m_onDoneFadeOutCallback);
        }
    }
    if (IsPlaying()) return;
    if (m_loopCount > 0) {
        --m_loopCount;
        ReplaySound();
    } else if (m_loopCount == 0) {
        CallOnce(m_onStopCallback);
        ResetSound();
    } else if (m_fadeState != AudioFadeType::OUT) {
        ReplaySound();  // endless, unless it is fading out
    }
}

void CSound::ReplaySound() {
    // The fade-in restarts from silence at every repeat; silenced before starting so the
    // backend never plays a moment at full volume.
    if (m_isFadeInOnPlay) SetFadeInOnPlay();
    if (m_audioSource) m_audioSource->Play();
}

void CSound::SetFadeInOnPlay() {
    SetPlayerVolume(0.f);
    m_fadeState = AudioFadeType::IN;
}

void CSound::ResetSound() {
    if (m_audioSource) {
        m_audioSource->Stop();
        m_audioSource->SetClip(nullptr);
    }
    m_delayTimer.reset();
    m_isFadeInOnPlay = false;
    SetPlayerVolume(m_maxVolume);
    m_loopCount = 0;
    m_fadeState = AudioFadeType::NONE;
    m_onDoneFadeOutCallback = nullptr;
    m_onStopCallback = nullptr;
    Owner()->SetActive(false);
}

void CSound::StopFadeSound(float fadeSpeed, Callback onFadeOutCallback) {
    m_fadeSpeed = fadeSpeed;
    m_fadeState = AudioFadeType::OUT;
    m_onDoneFadeOutCallback = std::move(onFadeOutCallback);
}

void CSound::FadeSound(AudioFadeType fadeType, float fadeSpeed) {
    m_fadeState = fadeType;
    m_fadeSpeed = fadeSpeed;
}

const std::string& CSound::GetAudioName() const {
    static const std::string none;
    return m_audioSource && m_audioSource->clip ? m_audioSource->clip->name : none;
}

float CSound::Volume() const { return m_audioSource ? m_audioSource->volume : 0.f; }

void CSound::SetVolume(float volume) {
    m_maxVolume = volume;
    SetPlayerVolume(volume);
}

void CSound::SetPlayerVolume(float volume) {
    if (m_audioSource) m_audioSource->SetVolume(std::clamp(volume, 0.f, 1.f));
}

}  // namespace Brisolen::Audio
