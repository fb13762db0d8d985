// Headless runs: a script (the demo tour by default) or a number of frames, on an offscreen
// screen whose size a script may change.
#include <iostream>

#include "Game.h"
#include "platform/ScriptRunner.h"

namespace Nestwick::App {

using namespace Platform;

void Game::Frames(int n) {
    for (int i = 0; i < n && !m_quit; ++i) Frame();
}

int Game::RunScript(const std::string& file) {
    Script script;
    std::string error;
    if (!LoadScript(file, script, error)) {
        std::cerr << "nestwick: " << error << "\n";
        return 1;
    }
    ScriptRunner::Hooks hooks;
    hooks.step = [this] { Frame(); };
    hooks.quit = [this] { return m_quit; };
    hooks.screenshot = [this](const std::string& name) { return Screenshot(name); };
    hooks.dt = kFixedStep;
    hooks.lang = [](const std::string& code, std::string& why) { return SetLanguage(code, why); };
    hooks.size = [this](int w, int h, std::string& why) { return Resize(w, h, why); };
    ScriptRunner runner(*m_world, hooks);
    if (!runner.Run(script, error)) {
        std::cerr << "nestwick: " << error << "\n";
        return 1;
    }
    return 0;
}

// A headless run draws on a fresh offscreen surface of the new size from here on (the old
// renderer's pictures go with it); a window keeps the size the player gave it.
bool Game::Resize(int w, int h, std::string& why) {
    if (!m_headless) {
        why = "size works in headless runs only";
        return false;
    }
    auto renderer = SdlRenderer::CreateHeadless(w, h);
    if (!renderer) {
        why = "no " + std::to_string(w) + "x" + std::to_string(h) + " screen could be made";
        return false;
    }
    m_world->SetRenderer(renderer.get());
    m_renderer = std::move(renderer);
    m_world->SetScreenSize(w, h);
    return true;
}

}  // namespace Nestwick::App
