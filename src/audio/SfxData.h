/*
 * Holds one sound request as plain data; the defaults ask for a single play with no delay or fade.
 */
#pragma once
// A designer's request for a sound, set inside components and event records. Played through
// SfxManager::PlaySound(const SfxData&).
#include <string>
#include <utility>

namespace Brisolen::Audio {

struct SfxData {
    std::string m_sfxName;
    // Differs from CSound's count, where 0 means no play at all; SfxManager adds one when it
    // converts.
    int m_loopCount = 0;
    bool m_isFadeOnPlay = false;
    float m_delay = 0.f;
    bool m_shouldUnique = false;
    // Checked before the play settings, so when it is set only the name still matters.
    bool m_shouldStop = false;

    SfxData() = default;
    explicit SfxData(std::string sfxName) : m_sfxName(std::move(sfxName)) {}

    template <class V>
    void Fields(V& v) {
        v("m_sfxName", m_sfxName, "the clip's name; empty: no sound");
        v("m_loopCount", m_loopCount, "extra repeats: 0 plays once, n plays n + 1 times, negative loops until stopped");
        v("m_isFadeOnPlay", m_isFadeOnPlay, "fade in from silence at each start");
        v("m_delay", m_delay, "seconds before the first start");
        v("m_shouldUnique", m_shouldUnique, "do not start while the same clip is already playing");
        v("m_shouldStop", m_shouldStop, "stop the clip instead of playing it");
    }
};

}  // namespace Brisolen::Audio
