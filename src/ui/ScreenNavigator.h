#pragma once
// Placed on a tappable element: a tap shows or hides one screen and, when the switch
// happened, plays a sound. Listed objects are switched on while that screen appears or is
// shown and off while it disappears or is hidden.
#include <memory>
#include <vector>

#include "ui/CGestureHandler.h"
#include "ui/IViewListener.h"
#include "ui/ViewComponent.h"
#include "ui/ViewNavigatorData.h"

namespace Brisolen::Audio {
class SfxManager;
}

namespace Brisolen::UI {

class IViewManager;

class ScreenNavigator final : public ViewComponent, public IViewListener {
    BRISOLEN_COMPONENT(ScreenNavigator)
public:
    ViewNavigatorData m_data;
    std::vector<Platform::SceneObject*> m_listeners;

    ScreenNavigator();
    ~ScreenNavigator() override;

    void Setup(Core::ISceneStarter* sceneStarter, IViewManager* viewManager) override;
    // For the screen with exactly m_data's id.
    void OnChangeVisibility(const std::string& viewId, ViewState state) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_data", m_data, "the screen to show or hide on a tap, and its sound");
        v("m_listeners", m_listeners, "objects switched on and off with that screen");
    }

private:
    void OnTap();

    IViewManager* m_viewManager = nullptr;
    std::unique_ptr<CGestureHandler> m_tapHandler;
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Brisolen::UI
