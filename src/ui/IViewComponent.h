#pragma once
// A scene component that a screen manager sets up at the scene's start.
namespace Brisolen::Core {
class ISceneStarter;
}

namespace Brisolen::UI {

class IViewManager;

class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual void Setup(Core::ISceneStarter* sceneStarter, IViewManager* viewManager) = 0;
};

}  // namespace Brisolen::UI
