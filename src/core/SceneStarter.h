#pragma once
// Placed once in every scene. Before the scene's first frame it collects the scene's
// controllers, initialises all of them, then starts all of them; then ticks them every frame.
#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "core/OrderedSet.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace Brisolen::Core {

class SceneStarter final : public Platform::Component, public ISceneStarter {
    BRISOLEN_COMPONENT(SceneStarter)
public:
    std::vector<Platform::SceneObject*> m_sceneControllerObjs;

    BrisEngine* Engine() const override { return m_engine; }
    const std::vector<ISceneController*>& Controllers() const override { return m_controllers.Items(); }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_sceneControllerObjs", m_sceneControllerObjs,
          "the objects whose scene controllers run the room (the ZrlGameController's object), in start order");
    }
    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

private:
    BrisEngine* m_engine = nullptr;
    OrderedSet<ISceneController*> m_controllers;
};

}  // namespace Brisolen::Core

namespace Brisolen {

// An abstract base for scene builders; nothing derives from it and nothing calls it.
class ISceneBuilder : public Platform::Component {
public:
    virtual std::vector<std::string> BuilderIds() = 0;
    virtual void BuildScene(const std::string& builderId) = 0;
    static void ApplyTemplate(Platform::SceneObject*) {}
};

}  // namespace Brisolen
