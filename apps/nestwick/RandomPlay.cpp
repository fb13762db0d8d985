// Random play (--monkey): random touches from a seed, screenshots every so many touches.
#include <iostream>

#include "Game.h"
#include "Monkey.h"
#include "platform/ScriptRunner.h"
#include "ui/MenuDoor.h"
#include "zarlo/components/ZrlNavigatorScene.h"

namespace Nestwick::App {

using namespace Platform;

namespace {
constexpr long long kMonkeyShotEvery = 100;  // touches between the screenshots of random play
}

// Random touches, then a save as on quitting (which is what a child would do next).
void Game::PlayMonkey() {
    Monkey::Hooks hooks;
    hooks.step = [this] { Frame(); };
    hooks.doors = [this] { return DoorPoints(); };
    hooks.quit = [this] { return m_quit; };
    if (!m_options.screenshots.empty())
        hooks.afterTouch = [this](long long t) {
            if (t % kMonkeyShotEvery == 0) Screenshot("monkey-" + std::to_string(t) + ".png");
        };
    Monkey monkey(*m_world, *m_options.seed, hooks);
    monkey.Play(m_options.monkey);
    if (m_quit) return;  // the run's end saves it
    m_world->NotifyApplication(AppEvent::Quit);
    const auto& c = monkey.Played();
    std::cout << "monkey: " << m_options.monkey << " touches with seed " << *m_options.seed << " (" << c.taps << " taps, "
              << c.presses << " presses, " << c.drags << " drags, " << c.keys << " S keys, " << c.doors << " doors; "
              << c.frames << " frames), ending in " << m_world->Scenes().ActiveSceneName() << "\n";
}

// The centres of the running scene's doors (a room's scene navigators, the menu's way in)
// that are on the screen.
std::vector<Vector2> Game::DoorPoints() {
    std::vector<Vector2> out;
    for (const auto& root : m_world->Scenes().ActiveScene().Objects()) {
        std::vector<SceneObject*> doors;
        for (Platform::Component* c : root->GetComponentsInDescendants<Brisolen::Zarlo::ZrlNavigatorScene>()) doors.push_back(c->Owner());
        for (auto* c : root->GetComponentsInDescendants<Brisolen::UI::MenuDoor>()) doors.push_back(c->Owner());
        for (SceneObject* door : doors) {
            if (!door->ActiveInHierarchy() || !door->GetRect()) continue;
            const Vector2 p = ElementCentre(*door);
            if (p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(m_world->ScreenWidth()) &&
                p.y < static_cast<float>(m_world->ScreenHeight()))
                out.push_back(p);
        }
    }
    return out;
}

}  // namespace Nestwick::App
