/*
 * Lets room events drive two studio-wide services, the ad banner and the pool of sound effects.
 * Each component runs its base's InitComponent, then looks up TgpZrlSystem once through FindSystem
 * and keeps the pointer; OnReceiveEvent later matches events against the designer's records and
 * acts through that pointer. When the system is missing, the error is reported at the start and
 * later events change neither banner nor sound.
 */
#include "studio/TgpZrlBannerToggle.h"

#include <algorithm>

#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "core/ISceneController.h"
#include "platform/DesignerError.h"
#include "scene/ComponentRegistry.h"
#include "studio/TgpZrlSystem.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Zarlo::TgpZrlBannerToggle)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Zarlo::TgpZrlStopAllSfx)

namespace Tanglepod::Zarlo {

namespace {
// The starter's own engine is preferred; the global instance serves only when there is no starter.
// Callers must expect null.
TgpZrlSystem* FindSystem(Brisolen::Zarlo::ZrlComponentActive& c, Brisolen::Core::ISceneStarter* starter) {
    Brisolen::Core::BrisEngine* engine = starter ? starter->Engine() : Brisolen::Core::BrisEngine::Instance();
    auto* system = engine ? engine->GetSystem<TgpZrlSystem>() : nullptr;
    if (!system)
        Platform::ReportDesignerError(c, "", "no TgpZrlSystem among the engine's systems",
                                      "use the studio's engine prefab");
    return system;
}
}  // namespace

void TgpZrlBannerToggle::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                                       Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_system = FindSystem(*this, sceneStarter);
    if (m_system && m_shouldToggleOnAwake) m_system->ShowBanner(m_flag);
}

bool TgpZrlBannerToggle::OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) {
    // The base handles the event before IsActive is asked, so a change it makes to the active
    // state already counts for this event.
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_system) return false;
    // List order matters: if one event matches a record with m_flag true and a later one with
    // false, the banner is shown and the later record is not reached.
    for (const BannerToggleEv& rule : m_toggleEvs)
        if (rule.Matches(ev, scope, false)) {
            m_system->ShowBanner(rule.m_flag);
            return true;
        }
    return false;
}

void TgpZrlStopAllSfx::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                                     Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_zrlSystem = FindSystem(*this, sceneStarter);
}

bool TgpZrlStopAllSfx::OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_onStopAllSfx.Matches(ev, scope, false)) return false;
    StopAllSound();
    return true;
}

void TgpZrlStopAllSfx::StopAllSound() {
    if (!m_zrlSystem || !m_zrlSystem->Sfx()) return;
    for (Brisolen::Audio::CSound* sound : m_zrlSystem->Sfx()->m_sources) {
        if (!sound) continue;
        const std::string& name = sound->GetAudioName();
        // The comparison is by clip name, so every source carrying the current music's name is
        // spared, filter or not.
        if (name == m_zrlSystem->GetCurrentBGM()) continue;
        // The list has no effect while m_isFiltered is off; names must match exactly, case
        // included.
        if (m_isFiltered && std::find(m_filteredSounds.begin(), m_filteredSounds.end(), name) != m_filteredSounds.end())
            continue;
        sound->ResetSound();
    }
}

}  // namespace Tanglepod::Zarlo
