#pragma once
// What a screen navigator does when tapped: show or hide one screen, then play a sound.
#include <string>
#include <utility>

#include "audio/SfxData.h"

namespace Brisolen::UI {

struct ViewNavigatorData {
    std::string m_viewId;
    bool m_flag = true;
    Audio::SfxData m_sfx;

    ViewNavigatorData() = default;
    ViewNavigatorData(std::string id, bool flag, Audio::SfxData sfx)
        : m_viewId(std::move(id)), m_flag(flag), m_sfx(std::move(sfx)) {}

    template <class V>
    void Fields(V& v) {
        v("m_viewId", m_viewId, "id of the screen to switch, matched exactly");
        v("m_flag", m_flag, "true shows the screen, false hides it");
        v("m_sfx", m_sfx, "sound played after a switch that happened");
    }
};

}  // namespace Brisolen::UI
