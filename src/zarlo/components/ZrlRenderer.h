#pragma once
// A stamp: every tap on its object leaves a copy of a picture at the tapped point, inside the
// stamp area. The stamps stay, and are saved in the owner's record (SaveKeys::RendererStamps),
// up to m_maxStamps of them: past that, each new stamp takes the oldest one's picture.
#include <vector>

#include "platform/Math.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class Image;
}

namespace Brisolen::Zarlo {

class ZrlRenderer final : public ZrlComponentActive, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlRenderer)
public:
    Platform::Image* m_reference = nullptr;
    Platform::ElementRect* m_parentArea = nullptr;
    bool m_hasRenderedEv = false;
    BaseSenderEv m_onRenderedEv;
    int m_maxStamps = 150;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void CheckData(std::vector<DataProblem>& out) const override;
    // Puts the saved stamps back.
    void OnLoaded() override;

    // The stamps, oldest first.
    const std::vector<Platform::SceneObject*>& Stamps() const { return m_stamps; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_reference", m_reference, "the stamp's picture (hidden itself)");
        v("m_parentArea", m_parentArea, "where stamps are placed");
        v("m_hasRenderedEv", m_hasRenderedEv, "raise m_onRenderedEv after each stamp");
        v("m_onRenderedEv", m_onRenderedEv, "raised after each stamp");
        v("m_maxStamps", m_maxStamps,
          "stamps kept at most (at least 1): a new one past that takes the oldest one's place");
    }

private:
    void OnTap(Platform::Vector2 pos);
    // A new stamp, or the oldest one moved to the end of the list once there are enough.
    Platform::SceneObject* MakeStamp();
    int Cap() const { return m_maxStamps < 1 ? 1 : m_maxStamps; }
    void StoreStamps();

    std::vector<Platform::SceneObject*> m_stamps;
};

}  // namespace Brisolen::Zarlo
