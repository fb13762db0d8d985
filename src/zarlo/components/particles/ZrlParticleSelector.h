#pragma once
// Starts one of several particle controllers per event: the first that is idle (its scene
// object hidden). When every one of them is playing, the event starts nothing.
#include <vector>

#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlParticleController;

class ZrlParticleSelector final : public ZrlComponentActive, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlParticleSelector)
public:
    std::vector<ZrlParticleController*> m_particleControllers;
    std::vector<BaseReceiverEv> m_selectParticleControllerEvs;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnParticleControllerDone() {}

    void CheckData(std::vector<DataProblem>& out) const override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_particleControllers", m_particleControllers,
          "controllers in order of preference; the first idle one starts");
        v("m_selectParticleControllerEvs", m_selectParticleControllerEvs,
          "events that start the first idle controller");
    }

private:
    // The first idle controller, or -1.
    int GetIndex() const;
};

}  // namespace Brisolen::Zarlo
