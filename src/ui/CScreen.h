#pragma once
// One screen of a menu-like scene: its own scene object (shown when active) and the tween
// components on it and below it, which its view manager plays to show and hide it.
#include <vector>

#include "ui/IView.h"
#include "ui/ViewComponent.h"

namespace Brisolen::UI {

class CScreen final : public ViewComponent, public IView {
    BRISOLEN_COMPONENT(CScreen)
public:
    ViewData m_data;

    // Gathers the tweens (inactive objects included) and registers the screen with the manager.
    void Setup(Core::ISceneStarter* sceneStarter, IViewManager* viewManager) override;

    const ViewData& GetViewData() const override { return m_data; }
    const std::vector<Tween::ITween*>& Tweens() const override { return m_tweens; }
    bool Visible() const override { return Owner()->Active(); }
    void SetVisible(bool visible) override { Owner()->SetActive(visible); }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_data", m_data, "the screen's id and whether it shows at start");
    }

private:
    IViewManager* m_viewManager = nullptr;
    std::vector<Tween::ITween*> m_tweens;
};

}  // namespace Brisolen::UI
