#pragma once
// Music playlists for BgmManager: one track, and one scene's list of tracks.
#include <string>
#include <utility>
#include <vector>

namespace Brisolen::Audio {

struct BgmLevelData {
    std::string m_name;
    int m_loopCount = 0;
    bool m_isFadeOnStart = false;
    float m_fadeSpeed = 0.f;

    BgmLevelData() = default;
    BgmLevelData(std::string name, int loopCount, bool isFadeOnStart, float fadeSpeed)
        : m_name(std::move(name)), m_loopCount(loopCount), m_isFadeOnStart(isFadeOnStart), m_fadeSpeed(fadeSpeed) {}

    template <class V>
    void Fields(V& v) {
        v("m_name", m_name, "the clip's name");
        v("m_loopCount", m_loopCount, "plays of the track; negative loops until replaced");
        v("m_isFadeOnStart", m_isFadeOnStart, "fade in from silence when the track starts");
        v("m_fadeSpeed", m_fadeSpeed, "volume units per second of that fade-in");
    }
};

// One scene's playlist, played in order and repeated from the first track. Never empty.
struct BgmLevelsData {
    std::vector<BgmLevelData> m_bgmLevels;

    template <class V>
    void Fields(V& v) {
        v("m_bgmLevels", m_bgmLevels, "the tracks of the playlist, in order");
    }
};

}  // namespace Brisolen::Audio
