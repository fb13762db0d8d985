#include "Game.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Monkey.h"
#include "TempFolder.h"
#include "core/BrisEngine.h"
#include "locale/LocaleCode.h"
#include "locale/LocalizationManager.h"
#include "platform/FrameLoop.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/QuitSignal.h"
#include "platform/SaveNotice.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlInit.h"
#include "scene/SceneFile.h"
#include "tween/ITween.h"

namespace Nestwick::App {

namespace fs = std::filesystem;
using namespace Platform;

Game::~Game() {
    // The temporary data folder of a headless run goes once nothing uses it any more.
    m_watcher.reset();
    m_world.reset();
    std::error_code ec;
    if (!m_tempData.empty()) fs::remove_all(m_tempData, ec);
}

int Game::Run() {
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
    if (m_headless && m_options.dataDir.empty()) {
        // A headless run (the demo tour) never touches a child's real play state.
        m_tempData = MakeTempFolder("nestwick-tour-data-");
        if (m_tempData.empty()) return 1;
    }
    if (!MakeWorld(true)) return 1;
    QuitSignal::Install();  // after SDL has put in its own handlers

    const std::string scene = !m_options.scene.empty()                 ? m_options.scene
                              : !m_world->Scenes().BuildList().empty() ? m_world->Scenes().BuildList().front()
                                                                       : std::string();
    if (scene.empty()) {
        std::cerr << "nestwick: the start scene could not be loaded\n";
        return 1;
    }
    if (!StartScene(scene)) return 1;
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
    if (m_options.monkey >= 0) code = PlayMonkey();
    else if (!script.empty()) code = RunScript(script);
    else if (m_options.frames >= 0) Frames(m_options.frames);
    else Interactive();
    if (m_quit) {
        // Saved as leaving the room would save it.
        m_world->NotifyApplication(AppEvent::Quit);
        if (const int signal = QuitSignal::Pending())
            Log::Info("ended by signal " + std::to_string(signal) + "; saved");
    }
    if (!m_shotFolder.empty()) m_report.PrintScreenshots(m_shotFolder);
    if (m_headless && m_options.monkey < 0) m_report.PrintHeadlessEnd(*m_world);
    m_world->SetRenderer(nullptr);
    if (m_options.monkey >= 0) {
        // Every save written and its writer done before the files are read.
        const std::string folder = m_world->Data().Folder();
        m_world.reset();
        for (const std::string& line : SaveFileHashes(folder)) std::cout << "hash " << line << "\n";
    }
    return code;
}

bool Game::MakeWorld(bool first) {
    WorldOptions wo;
    wo.contentRoot = m_options.contentDirs.front();
    wo.moreContentRoots.assign(m_options.contentDirs.begin() + 1, m_options.contentDirs.end());
    wo.dataFolder = m_tempData.empty() ? m_options.dataDir : m_tempData;
    wo.screenWidth = m_options.width;
    wo.screenHeight = m_options.height;
    wo.headless = m_headless;
    wo.seed = m_options.seed;  // each world's draws start afresh from it
    wo.adsOff = m_options.noAds;
    wo.offline = m_options.monkey >= 0;  // random play repeats from its seed: nothing from the network
    // A headless run never reaches for the studio's server: the cross promotion shows what
    // the data folder holds, or fetches from --promo-url (only an address on this machine is
    // fetched without https).
    if (m_headless) wo.promoUrl = m_options.promoUrl;
    m_world = std::make_unique<World>(wo);
    // One copy of the game per data folder: a second one would lose what the first saved. (A
    // world started again on the same folder, by random play's reload check, keeps the lock.)
    // A folder that cannot be written at all (read-only, full, not a folder) is played from
    // what it holds, and the parent is told that play will not be kept.
    std::string lockError;
    switch (first ? m_dataLock.Acquire(m_world->Data().Folder(), lockError) : DataFolderLock::Result::Held) {
        case DataFolderLock::Result::Held: break;
        case DataFolderLock::Result::InUse:
            std::cerr << "nestwick: " << lockError << "\n";
            if (!m_headless)
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Nestwick", "Nestwick is already open.", nullptr);
            return false;
        case DataFolderLock::Result::Unusable:
            Log::Error(lockError + "; play goes on and is not kept");
            SaveNotice::Raise(lockError);
            break;
    }
    Brisolen::Scene::Install(*m_world);
    m_world->Stats().AddCount("tweens alive", [] { return Brisolen::Tween::ITween::Alive(); });
    m_world->Stats().shown = m_options.stats;
    if (!m_world->Scenes().LoadBuildList(m_options.contentDirs)) return false;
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
    return true;
}

bool Game::StartScene(const std::string& scene) {
    if (!m_world->LoadSceneNow(scene)) {
        std::cerr << "nestwick: the start scene could not be loaded: " << scene << "\n";
        return false;
    }
    // After the start-up has applied the saved language, so the run's language wins; it is
    // never written to the play state.
    if (std::string why; !m_options.lang.empty() && !SetLanguage(m_options.lang, why)) {
        std::cerr << "nestwick: --lang: " << why << "\n";
        return false;
    }
    return true;
}

bool Game::SetLanguage(const std::string& code, std::string& why) {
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

void Game::Frame() {
    if (m_quit) return;
    if (QuitSignal::Pending()) {
        m_quit = true;
        return;
    }
    if (m_headless) {
        Http::Advance();
        m_world->Step(kFixedStep);
        m_report.NoteVisited(m_world->Scenes().ActiveSceneName());
        return;
    }
    if (!m_input.Pump(*m_world, m_renderer.get())) {
        m_quit = true;
        return;
    }
    if (const auto why = SaveNotice::Take()) {
        // Once a run: a parent learns that today's play will not be kept, and why.
        const std::string text = std::string(SaveNotice::kText) + "\n\n" + *why;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Nestwick", text.c_str(), m_renderer->Window());
        m_pacer.Reset();
    }
    if (m_world->InBackground()) {
        // Hidden: the game holds still, its sound paused, until the window is back.
        PaceFrame(50);
        m_pacer.Reset();
        return;
    }
    Http::Advance();
    const float dt = m_pacer.Next();
    m_world->Step(dt);
    if (m_watcher) m_watcher->Advance(dt);
}

std::string Game::ScreenshotFolder() {
    if (m_shotFolder.empty()) {
        const std::string dir =
            m_options.screenshots.empty() ? MakeTempFolder("nestwick-screenshots-") : m_options.screenshots;
        std::error_code ec;
        const fs::path abs = fs::absolute(dir, ec);
        m_shotFolder = ec ? dir : abs.lexically_normal().string();
    }
    return m_shotFolder;
}

bool Game::Screenshot(const std::string& name) {
    const std::string dir = ScreenshotFolder();
    if (dir.empty()) return false;
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string file = (fs::path(dir) / name).string();
    if (!m_renderer->SavePng(*m_world, file)) return false;
    m_report.NoteScreenshot(file);
    return true;
}

}  // namespace Nestwick::App
