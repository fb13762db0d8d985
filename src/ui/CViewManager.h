#pragma once
// Switches a scene's screens. Each screen is shown or hidden by playing, as one group on the
// manager's own chainer, its tweens whose id matches the show or hide id (letter case aside);
// a screen without such tweens switches at once and no listener hears of it. With tweens,
// listeners hear WillAppear / WillDisappear at once and DidAppear / DidDisappear when the
// group ends (a hidden screen is switched off after that).
//
// Not stackable: one screen is shown at a time; showing another first hides the one on top,
// and requests made while a transition plays are refused. Stackable: requests are taken at any
// time and shown screens pile up; hiding any screen pops the top entry of the pile.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedSet.h"
#include "tween/CTweenChainer.h"
#include "ui/IViewManager.h"

namespace Brisolen::Core {
class ISceneStarter;
}

namespace Brisolen::UI {

class ViewComponent;

class CViewManager final : public IViewManager {
public:
    CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId, std::string hideTweenId);

    // Setup on each component in order (a missing one is logged and skipped), then StartView.
    void SetupViewComponents(Core::ISceneStarter* sceneStarter, const std::vector<ViewComponent*>& vcs);

    bool IsTransitioning() const override { return m_tweener.IsPlaying(); }
    // Registers the view under its id (a second view with a taken id is logged and left out)
    // and prepares its tweens. The default flag read later is the view's own.
    void AddView(IView* view, bool isDefault) override;
    void AddViewListener(IViewListener* listener) override { m_viewListeners.Add(listener); }
    bool SwitchView(const std::string& viewId, bool flag) override;
    void OnSwitchedView(const std::string& viewId, ViewState state) override;
    void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

    // The shown screens, latest last.
    const std::vector<IView*>& Showings() const { return m_showings; }
    IView* GetView(const std::string& viewId) const;

private:
    // Shows the default views, hides every other view at once, in registration order.
    void StartView();
    bool TryShow(IView* view, bool flag);
    void ShowView(IView* view, bool flag);

    std::map<std::string, IView*> m_views;
    std::vector<IView*> m_order;     // registration order
    std::vector<IView*> m_showings;  // a stack: the latest shown on top (last)
    Core::OrderedSet<IViewListener*> m_viewListeners;
    Tween::CTweenChainer m_tweener;
    bool m_isStackable = false;
    std::string m_showTweenId;
    std::string m_hideTweenId;
};

}  // namespace Brisolen::UI
