/*
 * Declares two components that wait for events and then act on the studio's system, together with
 * the record that ties an event to a banner state. Designers fill the public fields, which
 * VisitFields lists after those of the base class; InitComponent then finds the system, and
 * OnReceiveEvent uses both.
 */
#pragma once
// Shows or hides the ad banner when its room starts (m_shouldToggleOnAwake) or on events (the
// first matching record decides).
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Tanglepod::Zarlo {

// A forward declaration is enough, as only pointers to the system are held here.
class TgpZrlSystem;

struct BannerToggleEv : Brisolen::Zarlo::BaseReceiverEv {
    // A record whose flag is left alone hides the banner.
    bool m_flag = false;

    template <class V>
    void Fields(V& v) {
        // The base's fields, which decide what the record matches, are listed first; m_flag only
        // says what a match does.
        BaseReceiverEv::Fields(v);
        v("m_flag", m_flag, "true shows the banner, false hides it");
    }
};

class TgpZrlBannerToggle final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(TgpZrlBannerToggle)
public:
    std::vector<BannerToggleEv> m_toggleEvs;
    bool m_shouldToggleOnAwake = false;
    // Read only at the start, with m_shouldToggleOnAwake; events use the flag of their own record
    // instead.
    bool m_flag = false;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_toggleEvs", m_toggleEvs, "events that show or hide the banner; the first match decides");
        v("m_shouldToggleOnAwake", m_shouldToggleOnAwake, "set the banner as m_flag says when the room starts");
        v("m_flag", m_flag, "with m_shouldToggleOnAwake: true shows the banner at the start, false hides it");
    }

private:
    // Null until InitComponent has run, and still null after it when the engine has no such
    // system; OnReceiveEvent then returns false.
    TgpZrlSystem* m_system = nullptr;
};

// Silences every sound of the effect pool on an event except the music that is playing and,
// with m_isFiltered, the clips named in m_filteredSounds.
class TgpZrlStopAllSfx final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(TgpZrlStopAllSfx)
public:
    Brisolen::Zarlo::BaseReceiverEv m_onStopAllSfx;
    bool m_isFiltered = false;
    std::vector<std::string> m_filteredSounds;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onStopAllSfx", m_onStopAllSfx, "the event that silences the sound effects");
        v("m_isFiltered", m_isFiltered, "spare the clips named in m_filteredSounds");
        v("m_filteredSounds", m_filteredSounds, "clip names that go on playing, with m_isFiltered");
    }

private:
    void StopAllSound();
    // Set by InitComponent and possibly null, which StopAllSound checks before it reaches for the
    // effect pool.
    TgpZrlSystem* m_zrlSystem = nullptr;
};

}  // namespace Tanglepod::Zarlo
