/*
 * Loads another scene on a tap or on the Return key. Start hooks the tap up to Open and Update
 * polls the key, so both inputs share one path, and the destination is worked out anew each time.
 */
#include "ui/MenuDoor.h"

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::UI {

std::string MenuDoor::Destination() const {
    if (!m_sceneId.empty()) return m_sceneId;
    const auto& scenes = Platform::World::Current()->Scenes().BuildList();
    // Index 0 is passed over as the menu: a list of "menu", "hall" gives "hall", while a list of
    // one gives an empty string, which Open logs instead of loading.
    return scenes.size() > 1 ? scenes[1] : std::string();
}

void MenuDoor::Start() {
    m_gestureHandler = std::make_unique<CGestureHandler>(Owner());
    m_gestureHandler->SetTappable();
    m_gestureHandler->OnTapListeners.Add([this](Platform::Vector2) { Open(); });
}

void MenuDoor::Update(float) {
    if (Platform::Keyboard::WentDown(Platform::Key::Return)) Open();
}

void MenuDoor::Open() {
    const std::string scene = Destination();
    if (scene.empty()) {
        Platform::Log::Error(Owner()->Path() + ": MenuDoor leads nowhere: the build list has no scene after the menu");
        return;
    }
    Platform::World::Current()->Scenes().LoadScene(scene);
}

}  // namespace Brisolen::UI

BRISOLEN_REGISTER_COMPONENT(Brisolen::UI::MenuDoor)
