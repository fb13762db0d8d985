#include "audio/BgmManager.h"

#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Audio {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Audio::BgmManager)

void BgmManager::InitAudioManager() {
    m_audioClips = LoadClipTable(m_path, *this);
    if (!m_sourceSound)
        Platform::ReportDesignerError(*this, "m_sourceSound", "is not set",
                                      "point it at the object with the music's CSound");
    for (std::size_t i = 0; i < m_bgms.size(); ++i)
        if (m_bgms[i].m_bgmLevels.empty())
            Platform::ReportDesignerError(*this, "m_bgms[" + std::to_string(i) + "]", "has no track",
                                          "add a track to m_bgmLevels");
}

void BgmManager::SetVolume(float volume) {
    if (m_sourceSound) m_sourceSound->SetVolume(volume);
}

void BgmManager::OnChangeScene(int level) {
    if (!HasPlaylist(level) || level == m_bgmIndex) return;  // the music goes on
    m_isMute = false;
    m_bgmIndex = level;
    m_bgmCount = 0;
    const auto& playlist = m_bgms[static_cast<std::size_t>(level)].m_bgmLevels;
    if (playlist.empty()) return;
    // The player may have been freed by an ended track or by Stop(); it is in use from here on,
    // so the next update does not take it for an ended track and skip to the second one.
    if (m_sourceSound) m_sourceSound->Owner()->SetActive(true);
    Play(playlist.front());
}

void BgmManager::UpdateAudio(float dt) {
    if (!HasPlaylist(m_bgmIndex) || !m_sourceSound) return;
    if (m_sourceSound->Owner()->Active() || m_isMute) {
        m_sourceSound->UpdateSound(dt);
        return;
    }
    // The track has ended and the player has reset itself: the next one, wrapping to the first.
    const auto& playlist = m_bgms[static_cast<std::size_t>(m_bgmIndex)].m_bgmLevels;
    if (playlist.empty()) return;
    m_bgmCount = (m_bgmCount + 1) % static_cast<int>(playlist.size());
    m_sourceSound->Owner()->SetActive(true);
    Play(playlist[static_cast<std::size_t>(m_bgmCount)]);
}

void BgmManager::Play(const BgmLevelData& bgmData) {
    if (!FindClip(m_audioClips, bgmData.m_name) || !m_sourceSound) return;
    if (m_sourceSound->IsPlaying() && m_sourceSound->Volume() > 0.f) {
        m_sourceSound->StopFadeSound(kChangeFadeSpeed, [this, bgmData] { StartTrack(bgmData); });
        return;
    }
    StartTrack(bgmData);
}

void BgmManager::StartTrack(const BgmLevelData& bgmData) {
    const bool fade = FadesIn(bgmData);
    // A track that does not fade in plays at the music volume, also after the fade-out of the
    // track it replaces has left the player silent.
    if (!fade) m_sourceSound->SetVolume(m_sourceSound->MaxVolume());
    m_sourceSound->PlaySound(FindClip(m_audioClips, bgmData.m_name), bgmData.m_loopCount, fade, 0.f,
                             bgmData.m_fadeSpeed, nullptr);
}

bool BgmManager::FadesIn(const BgmLevelData& bgmData) {
    if (!bgmData.m_isFadeOnStart) return false;
    if (bgmData.m_fadeSpeed > 0.f) return true;
    if (m_reportedFades.insert(bgmData.m_name).second)
        Platform::Log::Error(Owner()->Path() + ": BgmManager.m_bgms: track \"" + bgmData.m_name +
                             "\" fades in with an m_fadeSpeed that is not above 0 and would stay silent; "
                             "it plays at full volume instead");
    return false;
}

void BgmManager::Fade(AudioFadeType fadeType, float fadeSpeed) {
    if (m_sourceSound) m_sourceSound->FadeSound(fadeType, fadeSpeed);
}

void BgmManager::Stop() {
    m_isMute = true;
    if (m_sourceSound) m_sourceSound->ResetSound();
}

}  // namespace Brisolen::Audio
