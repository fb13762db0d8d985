/*
 * Turns a tap into a request to the view manager and mirrors the target screen's transitions onto
 * a list of objects. Setup must run first, as it stores the manager and creates the tap handler.
 */
#include "ui/ScreenNavigator.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "core/ISceneController.h"
#include "scene/ComponentRegistry.h"
#include "ui/IViewManager.h"

namespace Brisolen::UI {

ScreenNavigator::ScreenNavigator() = default;
ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::Setup(Core::ISceneStarter* sceneStarter, IViewManager* viewManager) {
    Core::BrisEngine* engine = sceneStarter ? sceneStarter->Engine() : nullptr;
    auto* audio = engine ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    // Without a starter, engine, audio system or sound manager this ends up null; taps still
    // switch the screen, only silently.
    m_sfxManager = audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
    m_viewManager = viewManager;
    m_tapHandler = std::make_unique<CGestureHandler>(Owner());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners.Add([this](Platform::Vector2) { OnTap(); });
    // Registering during setup comes before the manager's StartView, so the default screen's first
    // transition is heard too.
    if (!m_listeners.empty() && viewManager) viewManager->AddViewListener(this);
}

void ScreenNavigator::OnTap() {
    if (!m_viewManager || !m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag)) return;
    if (m_sfxManager) m_sfxManager->PlaySound(m_data.m_sfx);
}

void ScreenNavigator::OnChangeVisibility(const std::string& viewId, ViewState state) {
    if (viewId != m_data.m_viewId) return;
    // The Will states already decide, so the objects change when a transition starts and the Did
    // states merely confirm it.
    const bool on = state == ViewState::WillAppear || state == ViewState::DidAppear;
    for (Platform::SceneObject* go : m_listeners)
        if (go) go->SetActive(on);
}

}  // namespace Brisolen::UI

BRISOLEN_REGISTER_COMPONENT(Brisolen::UI::ScreenNavigator)
