/*
 * Turns the first rule that matches an event into a change of scene: its sounds are started, then
 * the game controller is told where to go.
 */
#include "zarlo/components/ZrlNavigatorScene.h"

#include "audio/SfxManager.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/components/SfxLookup.h"
#include "zarlo/controllers/IGameController.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlNavigatorScene)

void ZrlNavigatorScene::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
}

bool ZrlNavigatorScene::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base class gets the event before IsActive is read, so if it switches the component here,
    // that already counts for this event.
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const NavigatorSceneEv& nav : m_navSceneEvs) {
        if (!nav.Matches(ev, scope, false)) continue;
        // A copy, so the id handed to ToScene does not depend on this component's rules outliving
        // the call.
        const std::string sceneId = nav.m_sceneId;
        if (m_sfxManager && !nav.m_sfxs.empty()) m_sfxManager->PlaySound(nav.m_sfxs);
        m_gameController->ToScene(sceneId);
        return true;
    }
    return false;
}

}  // namespace Brisolen::Zarlo
