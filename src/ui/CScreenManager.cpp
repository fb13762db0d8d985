/*
 * Passes the scene controller's calls on to a view manager that exists only from
 * InitSceneController onwards; before that, updates do nothing and ShowScreen returns false.
 */
#include "ui/CScreenManager.h"

#include "scene/ComponentRegistry.h"

namespace Brisolen::UI {

void CScreenManager::InitSceneController(Core::ISceneStarter* sceneStarter) {
    m_viewManager = std::make_unique<CViewManager>(m_transitionType, m_isStackable, m_onShowTweenId, m_onHideTweenId);
    m_viewManager->SetupViewComponents(sceneStarter, m_viewComponents);
}

void CScreenManager::UpdateSceneController(float dt) {
    if (m_viewManager) m_viewManager->UpdateViewManager(dt);
}

bool CScreenManager::ShowScreen(const std::string& screenId, bool flag) {
    return m_viewManager && m_viewManager->SwitchView(screenId, flag);
}

// Before initialisation the listener is dropped, not queued, so it has to be added again later.
void CScreenManager::AddScreenListener(IViewListener* listener) {
    if (m_viewManager) m_viewManager->AddViewListener(listener);
}

}  // namespace Brisolen::UI

BRISOLEN_REGISTER_COMPONENT(Brisolen::UI::CScreenManager)
