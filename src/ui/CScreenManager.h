#pragma once
// The scene controller of a menu-like scene: at initialisation it makes the view manager from
// its fields and sets up the listed screens and navigators (the default screen is shown); it
// advances the transitions every frame.
//
//   screens->ShowScreen("settings", true);   // false when nothing changed
#include <memory>
#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "platform/Component.h"
#include "tween/TweenPlayer.h"
#include "ui/CViewManager.h"
#include "ui/ViewComponent.h"
#include "ui/ViewNavigatorData.h"

namespace Brisolen::UI {

class CScreenManager final : public Platform::Component, public Core::ISceneController {
    BRISOLEN_COMPONENT(CScreenManager)
public:
    Tween::TweenerType m_transitionType = Tween::TweenerType::Simultaneous;
    std::vector<ViewComponent*> m_viewComponents;
    bool m_isStackable = false;
    std::string m_onShowTweenId = "onshowscreen";
    std::string m_onHideTweenId = "onhidescreen";

    void InitSceneController(Core::ISceneStarter* sceneStarter) override;
    void StartSceneController(Core::ISceneStarter*) override {}
    void UpdateSceneController(float dt) override;

    bool ShowScreen(const std::string& screenId, bool flag);
    bool ShowScreen(const ViewNavigatorData& navData) { return ShowScreen(navData.m_viewId, navData.m_flag); }
    void AddScreenListener(IViewListener* listener);
    // None before initialisation.
    CViewManager* ViewManager() const { return m_viewManager.get(); }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_transitionType", m_transitionType, "hide and show together (Simultaneous) or one after the other");
        v("m_viewComponents", m_viewComponents, "the scene's screens and navigators");
        v("m_isStackable", m_isStackable, "screens may be shown on top of each other");
        v("m_onShowTweenId", m_onShowTweenId, "id of the tweens that show a screen (letter case does not count)");
        v("m_onHideTweenId", m_onHideTweenId, "id of the tweens that hide a screen (letter case does not count)");
    }

private:
    std::unique_ptr<CViewManager> m_viewManager;
};

}  // namespace Brisolen::UI
