// The game: a window with the menu scene, or, without a display (or with --headless), a
// headless run of the demo tour, a script or a number of frames.
#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "Monkey.h"
#include "Options.h"
#include "core/BrisEngine.h"
#include "generic/MathExtensions.h"
#include "locale/LocaleCode.h"
#include "locale/LocalizationManager.h"
#include "monetization/CrossPromoManager.h"
#include "platform/Audio.h"
#include "platform/DataFolderLock.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/QuitSignal.h"
#include "platform/ScriptRunner.h"
#include "platform/World.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlInit.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "scene/SceneFile.h"
#include "scene/SceneWatcher.h"
#include "studio/TgpZrlSystem.h"
#include "tween/ITween.h"
#include "ui/MenuDoor.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/components/ZrlNavigatorScene.h"

namespace fs = std::filesystem;
using namespace Platform;

namespace {

constexpr float kFixedStep = 1.f / 60.f;
constexpr float kMaxWindowStep = 0.1f;
constexpr long long kMonkeyShotEvery = 100;  // touches between the screenshots of random play

// Thrown out of a frame when the window is closed or a terminate signal came, also during a
// script.
struct WindowClosed {};

class Game {
public:
    explicit Game(const Nestwick::App::Options& o) : m_options(o) {}

    ~Game() {
        // The temporary data folder of a headless run goes once nothing uses it any more.
        m_watcher.reset();
        m_world.reset();
        std::error_code ec;
        if (!m_tempData.empty()) fs::remove_all(m_tempData, ec);
    }

    int Run() {
        const bool headless = m_options.headless || !HasDisplay();
        if (!headless) m_renderer = SdlRenderer::CreateWindowed("Nestwick", m_options.width, m_options.height);
        if (!m_renderer) {
            if (!headless) Log::Info("no window could be opened: running headless");
            m_renderer = SdlRenderer::CreateHeadless(m_options.width, m_options.height);
            if (!m_renderer) return 1;
            m_headless = true;
        }
        if (m_options.watch && m_headless) {
            std::cerr << "nestwick: --watch needs a window, and none could be opened\n";
            return 1;
        }
        WorldOptions wo;
        wo.contentRoot = m_options.contentDirs.front();
        wo.moreContentRoots.assign(m_options.contentDirs.begin() + 1, m_options.contentDirs.end());
        wo.dataFolder = m_options.dataDir;
        if (m_headless && wo.dataFolder.empty()) {
            // A headless run (the demo tour) never touches a child's real play state.
            m_tempData = MakeTempFolder("nestwick-tour-data-");
            if (m_tempData.empty()) return 1;
            wo.dataFolder = m_tempData;
        }
        wo.screenWidth = m_options.width;
        wo.screenHeight = m_options.height;
        wo.headless = m_headless;
        m_world = std::make_unique<World>(wo);
        // One copy of the game per data folder: a second one would lose what the first saved.
        std::string lockError;
        if (!m_dataLock.Acquire(m_world->Data().Folder(), lockError)) {
            std::cerr << "nestwick: " << lockError << "\n";
            if (!m_headless)
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Nestwick", "Nestwick is already open.", nullptr);
            return 1;
        }
        Brisolen::Scene::Install(*m_world);
        m_world->Stats().AddCount("tweens alive", [] { return Brisolen::Tween::ITween::Alive(); });
        m_world->Stats().shown = m_options.stats;
        // A headless run never reaches for the studio's server: the cross promotion shows what
        // the data folder holds.
        if (m_headless) CrossPromo::CrossPromoManager::OverrideDescriptionUrl(std::string());
        if (!m_world->Scenes().LoadBuildList(m_options.contentDirs)) return 1;
        if (m_headless) {
            // Headless runs are silent, unless an audio driver is named (SDL_AUDIODRIVER=dummy
            // mirrors every player on a mixer channel without a sound card).
            const char* driver = std::getenv("SDL_AUDIODRIVER");
            if (driver && *driver)
                if (auto audio = SdlAudioBackend::Open()) m_world->SetAudioBackend(std::move(audio));
        } else {
            m_world->SetScreenSize(m_renderer->OutputWidth(), m_renderer->OutputHeight());
            if (auto audio = SdlAudioBackend::Open()) m_world->SetAudioBackend(std::move(audio));
        }
        // Random play draws only when it is to take screenshots.
        if (m_options.monkey < 0 || !m_options.screenshots.empty()) m_world->SetRenderer(m_renderer.get());
        QuitSignal::Install();  // after SDL has put in its own handlers

        const std::string scene = !m_options.scene.empty()                  ? m_options.scene
                                  : !m_world->Scenes().BuildList().empty() ? m_world->Scenes().BuildList().front()
                                                                            : std::string();
        if (scene.empty() || !m_world->LoadSceneNow(scene)) {
            std::cerr << "nestwick: the start scene could not be loaded" << (scene.empty() ? "" : ": " + scene) << "\n";
            return 1;
        }
        // After the start-up has applied the saved language, so the run's language wins; it is
        // never written to the play state.
        if (std::string why; !m_options.lang.empty() && !SetLanguage(m_options.lang, why)) {
            std::cerr << "nestwick: --lang: " << why << "\n";
            return 1;
        }
        if (m_options.watch) StartWatching();

        std::string script = m_options.script;
        if (script.empty() && m_headless && m_options.frames < 0 && m_options.monkey < 0) {
            script = m_world->GetResources().FindFile("scripts/demo", {".txt"});  // the demo tour
            if (script.empty()) {
                std::cerr << "nestwick: no demo tour (scripts/demo.txt) in the content folders\n";
                return 1;
            }
        }
        int code = 0;
        try {
            if (m_options.monkey >= 0) PlayMonkey();
            else if (!script.empty()) code = RunScript(script);
            else if (m_options.frames >= 0) Frames(m_options.frames);
            else Interactive();
        } catch (const WindowClosed&) {
            // Saved as leaving the room would save it.
            m_world->NotifyApplication(AppEvent::Quit);
            if (const int signal = QuitSignal::Pending()) Log::Info("ended by signal " + std::to_string(signal) + "; saved");
        }
        ReportScreenshots();
        if (m_headless && m_options.monkey < 0) {
            ReportMusic();
            ReportVisited();
            ReportLinks();
        }
        m_world->SetRenderer(nullptr);
        if (m_options.monkey >= 0) {
            // Every save written and its writer done before the files are read.
            const std::string folder = m_world->Data().Folder();
            m_world.reset();
            for (const std::string& line : Nestwick::App::SaveFileHashes(folder)) std::cout << "hash " << line << "\n";
        }
        return code;
    }

private:
    // Switches the engine's localisation to a language code; the running scene's texts follow.
    static bool SetLanguage(const std::string& code, std::string& why) {
        if (!Brisolen::Locale::ParseLocaleCode(code)) {
            why = "unknown language code " + code + " (one of " + Brisolen::Locale::AllLocaleCodes() + ")";
            return false;
        }
        Brisolen::Core::BrisEngine* engine = Brisolen::Core::BrisEngine::Instance();
        auto* locale = engine ? engine->GetSystem<Brisolen::Locale::LocalizationManager>() : nullptr;
        if (!locale) {
            why = "the engine has no LocalizationManager to switch to " + code;
            return false;
        }
        locale->SetLang(code);
        return true;
    }

    // --watch: the running scene's files are looked at a few times a second of play; an edit
    // plays the room again, saved first as leaving it through a door would save it.
    void StartWatching() {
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

    void Frame() {
        if (QuitSignal::Pending()) throw WindowClosed{};
        if (m_headless) {
            Http::Advance();
            m_world->Step(kFixedStep);
            NoteVisited();
            return;
        }
        if (!m_input.Pump(*m_world, m_renderer.get())) throw WindowClosed{};
        if (m_world->InBackground()) {
            // Hidden: the game holds still, its sound paused, until the window is back.
            SDL_Delay(50);
            m_lastFrame.reset();
            return;
        }
        Http::Advance();
        const auto now = std::chrono::steady_clock::now();
        float dt = m_lastFrame ? std::chrono::duration<float>(now - *m_lastFrame).count() : kFixedStep;
        if (dt < kFixedStep) {
            // No vertical sync: do not spin faster than 60 frames a second.
            SDL_Delay(static_cast<Uint32>((kFixedStep - dt) * 1000.f));
            dt = kFixedStep;
        }
        m_lastFrame = std::chrono::steady_clock::now();
        dt = std::min(dt, kMaxWindowStep);
        m_world->Step(dt);
        if (m_watcher) m_watcher->Advance(dt);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    void Interactive() {
        for (;;) Frame();
    }

    // Random touches, then a save as on quitting (which is what a child would do next).
    void PlayMonkey() {
        Nestwick::App::Monkey::Hooks hooks;
        hooks.step = [this] { Frame(); };
        hooks.doors = [this] { return DoorPoints(); };
        if (!m_options.screenshots.empty())
            hooks.afterTouch = [this](long long t) {
                if (t % kMonkeyShotEvery == 0) Screenshot("monkey-" + std::to_string(t) + ".png");
            };
        Nestwick::App::Monkey monkey(*m_world, *m_options.seed, hooks);
        monkey.Play(m_options.monkey);
        m_world->NotifyApplication(AppEvent::Quit);
        const auto& c = monkey.Played();
        std::cout << "monkey: " << m_options.monkey << " touches with seed " << *m_options.seed << " (" << c.taps << " taps, "
                  << c.presses << " presses, " << c.drags << " drags, " << c.keys << " S keys, " << c.doors << " doors; "
                  << c.frames << " frames), ending in " << m_world->Scenes().ActiveSceneName() << "\n";
    }

    // The centres of the running scene's doors (a room's scene navigators, the menu's way in)
    // that are on the screen.
    std::vector<Vector2> DoorPoints() {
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

    int RunScript(const std::string& file) {
        Script script;
        std::string error;
        if (!LoadScript(file, script, error)) {
            std::cerr << "nestwick: " << error << "\n";
            return 1;
        }
        ScriptRunner::Hooks hooks;
        hooks.step = [this] { Frame(); };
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
    bool Resize(int w, int h, std::string& why) {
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

    // --screenshots, else a fresh folder of the run's own, made at the first screenshot.
    std::string ScreenshotFolder() {
        if (m_shotFolder.empty()) {
            const std::string dir = m_options.screenshots.empty() ? MakeTempFolder("nestwick-screenshots-") : m_options.screenshots;
            std::error_code ec;
            const fs::path abs = fs::absolute(dir, ec);
            m_shotFolder = ec ? dir : abs.lexically_normal().string();
        }
        return m_shotFolder;
    }

    // A new empty folder under the system's temporary folder; empty (and said) on failure.
    static std::string MakeTempFolder(const std::string& prefix) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
        if (ec || !::mkdtemp(pattern.data())) {
            std::cerr << "nestwick: no temporary folder could be made: " << (ec ? ec.message() : std::strerror(errno)) << "\n";
            return {};
        }
        return pattern;
    }

    bool Screenshot(const std::string& name) {
        const std::string dir = ScreenshotFolder();
        if (dir.empty()) return false;
        std::error_code ec;
        fs::create_directories(dir, ec);
        const std::string file = (fs::path(dir) / name).string();
        if (!m_renderer->SavePng(*m_world, file)) return false;
        m_shots.push_back(file);
        return true;
    }

    void ReportScreenshots() {
        if (m_shots.empty()) return;
        std::cout << "Screenshots (" << m_shots.size() << ") are in " << ScreenshotFolder() << ":\n";
        for (const auto& s : m_shots) std::cout << "  " << s << "\n";
    }

    void NoteVisited() {
        const std::string& name = m_world->Scenes().ActiveSceneName();
        if (!name.empty() && std::find(m_visited.begin(), m_visited.end(), name) == m_visited.end()) m_visited.push_back(name);
    }

    // The scenes a headless run played, in the order it first entered them.
    void ReportVisited() {
        if (m_visited.empty()) return;
        std::cout << "Visited (" << m_visited.size() << "):";
        for (const auto& n : m_visited) std::cout << " " << n;
        std::cout << "\n";
    }

    // The clips still playing at the end of a headless run, so a tour shows its music went on.
    void ReportMusic() {
        std::vector<std::string> playing;
        for (ObjectList* list : {&m_world->Scenes().Kept(), &m_world->Scenes().ActiveScene()})
            for (const auto& root : list->Objects())
                for (AudioPlayer* p : root->GetComponentsInDescendants<AudioPlayer>())
                    if (p->IsPlaying() && p->clip) playing.push_back(p->clip->name);
        if (playing.empty()) return;
        std::cout << "Playing at the end:";
        for (const auto& n : playing) std::cout << " " << n;
        std::cout << "\n";
    }

    // The links a headless run opened (recorded, not opened): each passed the parental gate.
    void ReportLinks() {
        for (const auto& url : m_world->OpenedUrls()) std::cout << "Link opened: " << url << "\n";
    }

    Nestwick::App::Options m_options;
    DataFolderLock m_dataLock;  // held for the whole run
    std::unique_ptr<World> m_world;
    std::unique_ptr<SdlRenderer> m_renderer;
    SdlInput m_input;
    std::unique_ptr<Brisolen::Scene::SceneWatcher> m_watcher;  // --watch; made after the world, gone before it
    bool m_headless = false;
    std::optional<std::chrono::steady_clock::time_point> m_lastFrame;
    std::vector<std::string> m_shots;
    std::vector<std::string> m_visited;  // scenes of a headless run, in the order first entered
    std::string m_shotFolder;  // where screenshots go, once the first is taken
    std::string m_tempData;    // the data folder of a headless run without --data-dir, removed at the end
};

}  // namespace

int main(int argc, char** argv) {
    Nestwick::App::Options options;
    std::string error;
    if (!Nestwick::App::ParseOptions(argc, argv, options, error)) {
        std::cerr << "nestwick: " << error << " (see nestwick --help)\n";
        return 2;
    }
    if (options.help) {
        std::cout << Nestwick::App::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "nestwick " << BRISOLEN_VERSION << "\n";
        return 0;
    }
    if (!Nestwick::App::CheckPaths(options, error)) {
        std::cerr << "nestwick: " << error << "\n";
        return 2;
    }
    if (options.monkey >= 0) {
        // Random play repeats from its seed: no ads, nothing from the network.
        options.noAds = true;
        Http::SetOffline(true);
        if (!options.seed) options.seed = std::random_device{}() * 0x100000000ull + std::random_device{}();
    }
    Tanglepod::Zarlo::TgpZrlSystem::ForceAdsOff(options.noAds);
    if (options.seed) Brisolen::MathExtensions::SeedRandom(*options.seed);
    return Game(options).Run();
}
