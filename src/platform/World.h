#pragma once
// The running platform: scenes, resources, the data folder, input, time and the frame loop.
// One world is current at a time (the game's, or a test's); the static queries (Screen, Time,
// Keyboard, Resources::Get) read the current world.
//
// Frame loop (Step):
//   1. input: queued pointer events, keys that went down this frame;
//   2. Update(dt) on active, enabled components: kept objects first, then the scene's, depth
//      first (Start runs first where due);
//   3. resumable routines, one step each;
//   4. deferred work: destroys, then a requested scene load;
//   5. draw (when a renderer is attached).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Diagnostics.h"
#include "platform/Input.h"
#include "platform/InstallPaths.h"
#include "platform/PersistentData.h"
#include "platform/PointerEvents.h"
#include "platform/RandomSeeds.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"

namespace Platform {

class World;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(World& world) = 0;
};

struct WorldOptions {
    std::string contentRoot = "content";
    std::vector<std::string> moreContentRoots;  // searched after contentRoot, in order
    // Searched after all the others when it is not one of them: the art installed outside the
    // repository (the emoji pictures, "sprites/emoji/<name>"); empty for none.
    std::string artRoot = InstalledArtRoot();
    std::string dataFolder;  // empty: PersistentData::DefaultFolder()
    int screenWidth = 1280;
    int screenHeight = 720;
    bool headless = true;

    // Settings of one run, read from its world (never from the process), so that two worlds
    // never share them.
    // Random draws follow from it in order (repeatable runs); none: unpredictable.
    std::optional<std::uint64_t> seed{};
    // Whether log lines also go to standard error while this world is current; none: as the
    // program set it (Log::SetEcho, on by default).
    std::optional<bool> echoLog{};
    bool offline = false;  // web requests fail at once: nothing comes from the network
    bool adsOff = false;   // ads stay off whatever the play state says (--no-ads)
    // The cross-promotion description's address in place of the designer's, whatever the
    // store; an empty one is never fetched. None: the designer's addresses.
    std::optional<std::string> promoUrl{};
    std::optional<long> promoTimeoutMs{};  // each cross-promotion request's time limit; none: the usual
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    SceneManager& Scenes() { return m_scenes; }
    Resources& GetResources() { return m_resources; }
    PersistentData& Data() { return m_data; }
    PointerEventSystem& Pointer() { return m_pointer; }
    IAudioBackend& Audio() { return *m_audio; }
    void SetAudioBackend(std::unique_ptr<IAudioBackend> backend);
    // The window is hidden or the app is in the background: sound is paused until it is back.
    void SetInBackground(bool inBackground);
    bool InBackground() const { return m_inBackground; }
    void SetRenderer(IRenderer* renderer) { m_renderer = renderer; }
    IRenderer* Renderer() const { return m_renderer; }
    // Frame times and counts for the diagnostics overlay; F3 switches it on and off.
    Diagnostics& Stats() { return m_stats; }
    bool IsHeadless() const { return m_options.headless; }
    const WorldOptions& Options() const { return m_options; }
    // The seeds of the generators drawn in this world (MathExtensions::GetRandom).
    RandomSeeds& Seeds() { return m_seeds; }

    int ScreenWidth() const { return m_screenW; }
    int ScreenHeight() const { return m_screenH; }
    void SetScreenSize(int w, int h);

    float DeltaTime() const { return m_dt; }
    double Now() const { return m_now; }
    long long FrameCount() const { return m_frame; }

    // Input, processed at the start of the next Step in the order queued.
    void QueuePointerDown(Vector2 screen);
    void QueuePointerMove(Vector2 screen);
    void QueuePointerUp(Vector2 screen);
    void QueueKeyDown(Key key);
    bool KeyWentDown(Key key) const;

    void Step(float dt);
    // Tells every active, enabled component (kept objects first, then the scene's, depth first).
    void NotifyApplication(AppEvent event);
    // Loads a scene at once (start-up and tests); false when the scene is not found.
    bool LoadSceneNow(const std::string& name);

    // A new object under parent, or a root of the active scene; awake when live and active.
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // A deep copy of a template under parent (none: a root of the active scene). References
    // inside the copied subtree point at the copies.
    SceneObject* Instantiate(const SceneObject& source, SceneObject* parent, bool keepWorldPlacement = false);
    // Takes effect at the end of the frame.
    void Destroy(SceneObject* obj);
    // Destroys at once (OnDestroy on every component, depth first).
    void DestroyImmediate(SceneObject* obj);

    // Runs the routine one step a frame until it ends or its owner's object is destroyed.
    void StartRoutine(Routine routine, Component* owner = nullptr);
    void StopRoutines(Component* owner);
    std::size_t RoutineCount() const { return m_routines.size(); }

    // Links opened (or, headless, recorded instead of opened).
    std::vector<std::string>& OpenedUrls() { return m_openedUrls; }

    // Awakens the components of a live, active subtree that were never awake.
    void AwakeTree(SceneObject* obj);

private:
    struct QueuedInput {
        int kind;
        Vector2 pos;
    };
    struct RoutineEntry {
        Routine routine;
        Component* owner;
        SceneObject* ownerObject;
    };
    void ProcessInput();
    void UpdateObjects(float dt);
    void RunRoutines();
    void RunDeferred();
    bool DoLoadScene(const std::string& name);
    void StartTree(SceneObject* obj);
    void CollectUpdateList(SceneObject* obj);
    void DestroyNow(SceneObject* obj);

    WorldOptions m_options;
    // The worlds alive form a chain, newest (the current one) last; a world may end before a
    // newer one does.
    World* m_previous = nullptr;
    World* m_next = nullptr;
    RandomSeeds m_seeds;
    Resources m_resources;
    PersistentData m_data;
    SceneManager m_scenes;
    PointerEventSystem m_pointer;
    std::unique_ptr<IAudioBackend> m_audio;
    IRenderer* m_renderer = nullptr;
    Diagnostics m_stats;
    bool m_inBackground = false;
    int m_screenW, m_screenH;
    float m_dt = 0.f;
    double m_now = 0.0;
    long long m_frame = 0;
    std::vector<QueuedInput> m_input;
    std::vector<Key> m_keysQueued;
    std::vector<Key> m_keysDown;
    // Components due for Start or Update, in frame order; rebuilt when the structure changes.
    struct UpdateEntry {
        SceneObject* obj;
        Component* comp;
    };
    std::vector<UpdateEntry> m_updateList;
    unsigned long long m_updateListVersion = 0;
    std::vector<SceneObject*> m_toDestroy;
    std::vector<RoutineEntry> m_routines;
    std::vector<std::string> m_openedUrls;
};

}  // namespace Platform
