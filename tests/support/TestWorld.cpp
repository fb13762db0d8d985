/*
 * Sets up a headless world over a data folder and a content folder, then drives it frame by frame.
 * The constructor makes the folders that were not given and writes the returning player's files
 * before it creates the world, and the destructor undoes this in reverse. Input helpers queue one
 * event and step one frame, and the longer gestures are built from them, so every gesture also
 * costs game time.
 */
#include "support/TestWorld.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "monetization/PrivacyPolicyPersister.h"
#include "monetization/RatePersister.h"
#include "platform/Canvas.h"

namespace fs = std::filesystem;

namespace Testing {

std::string MakeTempFolder(const std::string& prefix) {
    std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the unique name over the six X's in place, which is why it gets the string's
    // own buffer. On failure the result is an empty path.
    const char* made = ::mkdtemp(tmpl.data());
    return made ? std::string(made) : std::string();
}

TempFolder::~TempFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!m_path.empty()) fs::remove_all(m_path, ec);
}

TestWorld::TestWorld(TestWorldOptions options) : m_options(std::move(options)) {
    m_dataDir = m_options.dataFolder;
    // A folder given by the caller is never marked as owned, so it survives this world and a
    // second world can start from the same saves.
    if (m_dataDir.empty()) {
        m_dataDir = MakeTempFolder("nestwick-data");
        m_ownsData = true;
    }
    WriteIfMissing(Brisolen::Zarlo::RatePersister::kFileName, R"({"m_stopRateGame":true,"m_counter":0})",
                   !m_options.firstLaunch && !m_options.ratePrompt);
    WriteIfMissing(PrivacyPolicy::PrivacyPolicyPersister::filename, R"({"m_firstStart":false})",
                   !m_options.firstLaunch);
    m_contentRoot = m_options.contentRoot;
    if (m_contentRoot.empty()) {
        m_contentRoot = MakeTempFolder("nestwick-content");
        m_ownsContent = true;
    }
    Platform::WorldOptions wo;
    wo.contentRoot = m_contentRoot;
    wo.moreContentRoots = m_options.moreContentRoots;
    wo.dataFolder = m_dataDir;
    wo.screenWidth = m_options.screenWidth;
    wo.screenHeight = m_options.screenHeight;
    wo.headless = true;
    wo.seed = m_options.seed;
    wo.echoLog = m_options.echoLog;
    wo.adsOff = !m_options.adsOn;
    wo.promoUrl = m_options.promoUrl;
    wo.promoTimeoutMs = m_options.promoTimeoutMs;
    wo.offline = m_options.offline;
    m_world = std::make_unique<Platform::World>(wo);
}

TestWorld::~TestWorld() {
    // The world has to go first: as a member it would otherwise outlive this body and still be
    // running when its folders are removed.
    m_world.reset();
    std::error_code ec;
    if (m_ownsData) fs::remove_all(m_dataDir, ec);
    if (m_ownsContent) fs::remove_all(m_contentRoot, ec);
}

void TestWorld::WriteIfMissing(const std::string& dataFile, const std::string& text, bool wanted) {
    if (!wanted) return;
    std::error_code ec;
    fs::create_directories(m_dataDir, ec);
    const fs::path p = fs::path(m_dataDir) / dataFile;
    // A file already there is kept, so a world started on an earlier world's folder does not lose
    // what that one saved.
    if (!fs::exists(p, ec)) std::ofstream(p, std::ios::binary) << text;
}

void TestWorld::WriteContent(const std::string& relativePath, const std::string& text) {
    const fs::path p = fs::path(m_contentRoot) / relativePath;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_world->Step(m_options.dt);
}

void TestWorld::StepSeconds(float seconds) {
    // The small slack absorbs float rounding: 0.5 s at 1/60 s is 30 frames, but a quotient of
    // 30.000002 would round up to 31 without it. A real remainder still counts, as 0.51 s gives
    // 31.
    const int frames = static_cast<int>(std::ceil(seconds / m_options.dt - 1e-4f));
    Step(frames);
}

Platform::SceneObject* TestWorld::MakeCanvas(Platform::Vector2 referenceResolution, int drawOrder) {
    Platform::SceneObject* c = m_world->CreateObject("Canvas");
    c->AddComponent<Platform::Canvas>()->drawOrder = drawOrder;
    c->AddComponent<Platform::CanvasScaler>()->referenceResolution = referenceResolution;
    return c;
}

Platform::SceneObject* TestWorld::MakeObject(const std::string& name, Platform::SceneObject* parent,
                                             Platform::Vector2 pos, Platform::Vector2 size) {
    Platform::SceneObject* o = m_world->CreateObject(name, parent);
    o->GetRect()->SetAnchoredPosition(pos);
    o->GetRect()->SetSize(size);
    return o;
}

Platform::Vector2 TestWorld::ScreenPointOf(const Platform::ElementRect* rect) { return rect->WorldPosition(); }

void TestWorld::Press(Platform::Vector2 screen) {
    m_world->QueuePointerDown(screen);
    Step();
}

void TestWorld::Move(Platform::Vector2 screen) {
    m_world->QueuePointerMove(screen);
    Step();
}

void TestWorld::Release(Platform::Vector2 screen) {
    m_world->QueuePointerUp(screen);
    Step();
}

void TestWorld::Tap(Platform::Vector2 screen) {
    Press(screen);
    Release(screen);
}

// The fraction runs from 1/frames to 1, so the last move lands exactly on the target: from x 0 to
// 100 in 4 frames visits 25, 50, 75 and 100. With press and release the default drag takes 12
// frames. Without the release the pointer stays down for further moves.
void TestWorld::Drag(Platform::Vector2 from, Platform::Vector2 to, int frames, bool release) {
    Press(from);
    for (int i = 1; i <= frames; ++i)
        Move(Platform::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    if (release) Release(to);
}

// The press and release frames come on top of the wait: 0.5 s at 1/60 s takes 32 frames.
void TestWorld::Hold(Platform::Vector2 screen, float seconds) {
    Press(screen);
    StepSeconds(seconds);
    Release(screen);
}

void TestWorld::KeyDown(Platform::Key key) {
    m_world->QueueKeyDown(key);
    Step();
}

}  // namespace Testing
