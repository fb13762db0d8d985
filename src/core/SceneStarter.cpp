#include "core/SceneStarter.h"

#include "core/BrisEngine.h"
#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Core {

BRISOLEN_REGISTER_COMPONENT(SceneStarter)

void SceneStarter::Start() {
    m_engine = BrisEngine::Instance();
    for (Platform::SceneObject* obj : m_sceneControllerObjs) {
        ISceneController* c = obj ? obj->GetComponent<ISceneController>() : nullptr;
        if (!c) {
            Platform::ReportDesignerError(
                *this, "m_sceneControllerObjs",
                "scene controller objects " + (obj ? obj->Name() : std::string("null")) + " is not a scene controller",
                "name objects that carry a ZrlGameController");
            continue;
        }
        m_controllers.Add(c);
    }
    for (ISceneController* c : m_controllers) c->InitSceneController(this);
    for (ISceneController* c : m_controllers) c->StartSceneController(this);
}

void SceneStarter::Update(float dt) {
    for (ISceneController* c : m_controllers) c->UpdateSceneController(dt);
}

}  // namespace Brisolen::Core
