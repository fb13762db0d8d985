#pragma once
// Leaves the room for another scene when an event arrives (a door's tap), with sounds. The
// room is saved on the way out (IGameController::ToScene).
#include <string>
#include <vector>

#include "audio/SfxData.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Audio {
class SfxManager;
}

namespace Brisolen::Zarlo {

struct NavigatorSceneEv : BaseReceiverEv {
    std::string m_sceneId;
    std::vector<Audio::SfxData> m_sfxs;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_sceneId", m_sceneId, "the scene to go to");
        v("m_sfxs", m_sfxs, "played, in order, before leaving");
    }
};

class ZrlNavigatorScene final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlNavigatorScene)
public:
    std::vector<NavigatorSceneEv> m_navSceneEvs;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // True when a rule matched.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_navSceneEvs", m_navSceneEvs, "rules; the first match acts");
    }

private:
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Brisolen::Zarlo
