// The window run: frames until the window is closed, and --watch.
#include "Game.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "zarlo/controllers/ZrlGameController.h"

namespace Nestwick::App {

using namespace Platform;

// In the browser page the loop runs from the page's animation callback and never returns.
void Game::Interactive() {
    RunFrameLoop([this] {
        Frame();
        return !m_quit;
    });
}

// --watch: the running scene's files are looked at a few times a second of play; an edit
// plays the room again, saved first as leaving it through a door would save it.
void Game::StartWatching() {
    m_watcher = std::make_unique<Brisolen::Scene::SceneWatcher>(*m_world);
    m_watcher->beforeReload = [this] {
        for (const auto& root : m_world->Scenes().ActiveScene().Objects())
            if (auto* room = root->GetComponentInDescendants<Brisolen::Zarlo::ZrlGameController>(true)) {
                room->Leave();
                return;
            }
    };
    Log::Info("watching the files of " + m_world->Scenes().ActiveSceneName() +
              " (and of each scene entered): a saved change plays the scene again");
}

}  // namespace Nestwick::App
