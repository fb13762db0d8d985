/*
 * Before a screen registers itself, its tweens must be gathered, because the manager prepares the
 * tweens it finds during AddView.
 */
#include "ui/CScreen.h"

#include "scene/ComponentRegistry.h"
#include "ui/IViewManager.h"

namespace Brisolen::UI {

void CScreen::Setup(Core::ISceneStarter*, IViewManager* viewManager) {
    m_viewManager = viewManager;
    m_tweens = Owner()->GetComponentsInDescendants<Tween::ITween>(true);
    if (viewManager) viewManager->AddView(this, m_data.m_isDefault);
}

}  // namespace Brisolen::UI

BRISOLEN_REGISTER_COMPONENT(Brisolen::UI::CScreen)
