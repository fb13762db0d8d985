#pragma once
// The headless test world: a fresh platform world with a temporary data folder, captured log
// lines, a fixed time step and helpers that press, move and release the pointer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace Testing {

struct TestWorldOptions {
    std::string contentRoot{};                    // empty: a fresh temporary folder
    std::vector<std::string> moreContentRoots{};  // searched after contentRoot, in order
    std::string dataFolder{};                     // empty: a fresh temporary folder, removed with the world
    int screenWidth = 1280;
    int screenHeight = 720;
    float dt = 1.f / 60.f;
    bool echoLog = false;  // also print log lines to standard error
    // Set: every fresh random seed of the world derives from it in order (repeatable draws).
    std::optional<std::uint64_t> seed{};
    // The player the world starts as. By default a returning one: a data folder without them
    // gets "privacypolicy.txt" (accepted) and "ratedata.txt" (the rate prompt answered "no"),
    // so no prompt covers a room. True: no such file is written, as on a first launch.
    bool firstLaunch = false;
    bool ratePrompt = false;  // true: the rate prompt counts and shows as shipped (no rate file)
    // The studio's ads switch: false keeps ads off whatever the engine's data says.
    bool adsOn = false;
    // The cross-promotion description address in place of the designer's (empty: nothing is
    // downloaded, so no server is needed); none: the designer's address.
    std::optional<std::string> promoUrl = std::string();
    std::optional<long> promoTimeoutMs{};  // each cross-promotion request's time limit; none: the usual
    bool offline = false;                  // web requests fail at once
};

class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();

    Platform::World& World() { return *m_world; }
    Platform::LogCapture& Log() { return m_log; }
    const std::string& DataDir() const { return m_dataDir; }
    const std::string& ContentRoot() const { return m_contentRoot; }
    float Dt() const { return m_options.dt; }

    // Writes a file under the content root (folders are made), e.g. "scenes/a.scene.json".
    void WriteContent(const std::string& relativePath, const std::string& text);

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` have passed.
    void StepSeconds(float seconds);

    // A root canvas (scaler with the reference resolution, match width).
    Platform::SceneObject* MakeCanvas(Platform::Vector2 referenceResolution = {1280.f, 720.f}, int drawOrder = 0);
    // A child with an element rect at pos and size (anchors and pivot centred).
    Platform::SceneObject* MakeObject(const std::string& name, Platform::SceneObject* parent,
                                      Platform::Vector2 pos = {0.f, 0.f}, Platform::Vector2 size = {100.f, 100.f});

    // Where an element's pivot is on the screen (pixels, y up).
    static Platform::Vector2 ScreenPointOf(const Platform::ElementRect* rect);

    // Each of these queues one pointer event and steps one frame.
    void Press(Platform::Vector2 screen);
    void Move(Platform::Vector2 screen);
    void Release(Platform::Vector2 screen);
    void Press(const Platform::ElementRect* rect) { Press(ScreenPointOf(rect)); }
    // Press, release at the same point.
    void Tap(Platform::Vector2 screen);
    void Tap(const Platform::ElementRect* rect) { Tap(ScreenPointOf(rect)); }
    // Press at from, one move a frame over `frames` frames to to, then release there.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int frames = 10, bool release = true);
    // Press, hold for `seconds` of frames, release.
    void Hold(Platform::Vector2 screen, float seconds);
    void KeyDown(Platform::Key key);

private:
    // Writes a file of the data folder unless it is there already (or not wanted).
    void WriteIfMissing(const std::string& dataFile, const std::string& text, bool wanted);

    TestWorldOptions m_options;
    std::string m_dataDir;
    std::string m_contentRoot;
    bool m_ownsContent = false;
    bool m_ownsData = false;
    Platform::LogCapture m_log;
    std::unique_ptr<Platform::World> m_world;
};

// A fresh empty temporary folder (removed by the caller).
std::string MakeTempFolder(const std::string& prefix);

// A fresh empty temporary folder that is removed, with everything in it, when this goes. A
// fixture declares it before the worlds that write into it, so they end before it is removed.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) : m_path(MakeTempFolder(prefix)) {}
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace Testing
