#pragma once
// One run of the game: sets up the world (window or headless screen, data folder and its lock,
// content, sound, language), then plays one run mode until it ends, and reports. The run modes
// are in files of their own: the window run (WindowRun.cpp), a headless script or number of
// frames (HeadlessTour.cpp) and random play (RandomPlay.cpp).
#include <memory>
#include <string>
#include <vector>

#include "FramePacer.h"
#include "Options.h"
#include "RunReport.h"
#include "platform/DataFolderLock.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "scene/SceneWatcher.h"

namespace Nestwick::App {

class Game {
public:
    explicit Game(const Options& o) : m_options(o) {}
    ~Game();

    int Run();

private:
    // Switches the engine's localisation to a language code; the running scene's texts follow.
    static bool SetLanguage(const std::string& code, std::string& why);

    // One frame: a fixed step headless, a paced one in a window (nothing while hidden). Sets
    // m_quit instead when the window was closed or a terminate signal came.
    void Frame();
    bool Screenshot(const std::string& name);
    // --screenshots, else a fresh folder of the run's own, made at the first screenshot.
    std::string ScreenshotFolder();

    // The window run (WindowRun.cpp).
    void Interactive();
    void StartWatching();

    // Headless runs (HeadlessTour.cpp).
    void Frames(int n);
    int RunScript(const std::string& file);
    bool Resize(int w, int h, std::string& why);

    // Sets up a world on the run's data folder (the first one takes the folder's lock).
    bool MakeWorld(bool first);
    // Loads the scene and applies the run's language.
    bool StartScene(const std::string& scene);

    // Random play (RandomPlay.cpp); the run's exit status.
    int PlayMonkey();
    // Plays the touches with the checks the options ask for; false at the first finding, which
    // has been printed.
    bool PlayChecked(long long touches, bool inCanvasUnits);
    std::vector<Platform::Vector2> DoorPoints();
    // Saves the running room, starts a fresh world on the data folder, loads the room again
    // and compares; false (printed) at a difference. Nothing when no room is running.
    bool CheckReload(long long action);
    // The same touches at each checked screen size, each on a fresh data folder; false
    // (printed) when the saved places differ.
    bool CheckSizes();

    Options m_options;
    Platform::DataFolderLock m_dataLock;  // held for the whole run
    std::unique_ptr<Platform::World> m_world;
    std::unique_ptr<Platform::SdlRenderer> m_renderer;
    Platform::SdlInput m_input;
    std::unique_ptr<Brisolen::Scene::SceneWatcher> m_watcher;  // --watch; made after the world, gone before it
    bool m_headless = false;
    bool m_quit = false;  // the run ends: the window was closed or a terminate signal came
    FramePacer m_pacer;
    RunReport m_report;
    std::string m_shotFolder;  // where screenshots go, once the first is taken
    std::string m_tempData;    // the data folder of a headless run without --data-dir, removed at the end
};

}  // namespace Nestwick::App
