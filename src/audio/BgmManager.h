#pragma once
// Music by scene: entry k of m_bgms is the playlist of the scene with build index k. A scene
// change to another playlist fades the playing track out, then starts that playlist's first
// track; each track that ends is followed by the next, wrapping to the first.
#include <set>
#include <string>
#include <vector>

#include "audio/BgmLevelData.h"
#include "audio/CSound.h"
#include "audio/ClipTable.h"
#include "audio/IAudioManager.h"
#include "platform/Component.h"

namespace Brisolen::Audio {

class BgmManager final : public Platform::Component, public IAudioManager {
    BRISOLEN_COMPONENT(BgmManager)
public:
    // Fade-out speed of a playing track replaced by another, volume units per second.
    static constexpr float kChangeFadeSpeed = 1.0f;

    CSound* m_sourceSound = nullptr;
    std::vector<BgmLevelsData> m_bgms;
    std::string m_path;

    // The music player's volume.
    float Volume() const override { return m_sourceSound ? m_sourceSound->Volume() : 0.f; }
    void SetVolume(float volume) override;

    void InitAudioManager() override;
    void OnChangeScene(int level) override;
    void UpdateAudio(float dt) override;

    void Play(const BgmLevelData& bgmData);
    // Passes both to the player's FadeSound.
    void Fade(AudioFadeType fadeType, float fadeSpeed);
    // Silences the music until a scene change to another playlist.
    void Stop();

    // State, for tests.
    int BgmIndex() const { return m_bgmIndex; }
    int BgmCount() const { return m_bgmCount; }
    bool IsMute() const { return m_isMute; }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_sourceSound", m_sourceSound, "the one music player");
        v("m_bgms", m_bgms, "playlists by scene build index; each has a track");
        v("m_path", m_path, "resource folder of the music clips");
    }

private:
    bool HasPlaylist(int index) const { return index >= 0 && index < static_cast<int>(m_bgms.size()); }
    void StartTrack(const BgmLevelData& bgmData);
    // Whether the track fades in; one that asks to fade at a speed that never rises is reported
    // once and played at full volume.
    bool FadesIn(const BgmLevelData& bgmData);

    ClipTable m_audioClips;
    int m_bgmIndex = -1;  // scene index of the current playlist; -1: none
    int m_bgmCount = 0;   // position in the current playlist
    bool m_isMute = false;
    std::set<std::string> m_reportedFades;  // tracks whose fade speed was reported
};

}  // namespace Brisolen::Audio
