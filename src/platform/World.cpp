/*
 * Runs the worlds: keeps those alive in a chain, steps the current one frame by frame, and carries
 * out scene loads and the making and ending of objects. Step turns queued input into pointer
 * events and keys, walks a cached list of components for Start and Update, steps the routines,
 * then does the destroys and the scene load asked for on the way, and draws last. Scene loads,
 * CreateObject and Instantiate put an object in its place before AwakeTree runs on it; Start comes
 * later. Destroy, DestroyImmediate, scene loads and the destructor all end in DestroyNow.
 */
#include "platform/World.h"

#include <algorithm>
#include <cassert>

#include "platform/CopyFields.h"
#include "platform/ElementRect.h"
#include "platform/Log.h"

namespace Platform {

namespace {
// Null while no world is alive; only the constructor and the destructor change it.
World* g_current = nullptr;

std::vector<std::string> ContentRootsOf(const WorldOptions& o) {
    std::vector<std::string> roots{o.contentRoot};
    roots.insert(roots.end(), o.moreContentRoots.begin(), o.moreContentRoots.end());
    // Roots are compared as plain strings: roots a and b with art root b stay a, b, while art root
    // c gives a, b, c.
    if (!o.artRoot.empty() && std::find(roots.begin(), roots.end(), o.artRoot) == roots.end())
        roots.push_back(o.artRoot);
    return roots;
}
enum InputKind { kDown, kMove, kUp };
}  // namespace

// The other members read m_options, not options, which has been moved from by then; m_options must
// stay declared ahead of them.
World::World(WorldOptions options)
    : m_options(std::move(options)),
      m_previous(g_current),
      m_seeds(m_options.seed),
      m_resources(ContentRootsOf(m_options)),
      m_data(m_options.dataFolder),
      m_audio(std::make_unique<NullAudioBackend>()),
      m_screenW(m_options.screenWidth),
      m_screenH(m_options.screenHeight) {
    if (m_previous) m_previous->m_next = this;
    g_current = this;
    Log::SetWorldEcho(m_options.echoLog);
    BumpGeometryVersion();
}

// With worlds A, B and C, the end of B makes B current while its objects are destroyed, links A to
// C, and makes C current again. The end of C would leave B current.
World::~World() {
    // The world that is current once this one has ended: the one before it when it is the
    // newest, else the newest as before. Until then its own objects end in it.
    World* const after = g_current == this ? m_previous : g_current;
    g_current = this;
    // Scene objects first, then kept objects, each with OnDestroy; templates go with Resources.
    auto destroyAll = [this](ObjectList& list) {
        while (list.Count() > 0) DestroyNow(list.Objects().back().get());
    };
    destroyAll(m_scenes.ActiveScene());
    destroyAll(m_scenes.Kept());
    m_routines.clear();
    if (m_previous) m_previous->m_next = m_next;
    if (m_next) m_next->m_previous = m_previous;
    g_current = after;
    Log::SetWorldEcho(after ? after->m_options.echoLog : std::nullopt);
    BumpGeometryVersion();
}

World* World::Current() { return g_current; }

void World::SetAudioBackend(std::unique_ptr<IAudioBackend> backend) {
    assert(backend && "audio backend required");
    m_audio = std::move(backend);
    // The new backend has not heard of an earlier SetInBackground, so it would play on while the
    // app is hidden.
    if (m_inBackground) m_audio->SetPaused(true);
}

void World::SetInBackground(bool inBackground) {
    if (inBackground == m_inBackground) return;
    m_inBackground = inBackground;
    m_audio->SetPaused(inBackground);
}

void World::SetScreenSize(int w, int h) {
    m_screenW = w;
    m_screenH = h;
    BumpGeometryVersion();
}

void World::QueuePointerDown(Vector2 p) { m_input.push_back({kDown, p}); }
void World::QueuePointerMove(Vector2 p) { m_input.push_back({kMove, p}); }
void World::QueuePointerUp(Vector2 p) { m_input.push_back({kUp, p}); }
void World::QueueKeyDown(Key key) { m_keysQueued.push_back(key); }

bool World::KeyWentDown(Key key) const {
    return std::find(m_keysDown.begin(), m_keysDown.end(), key) != m_keysDown.end();
}

void World::Step(float dt) {
    // Component code reads time, keys and screen through the current world, so stepping another
    // one would mix the two.
    assert(g_current == this && "stepping a world that is not current");
    m_dt = dt;
    // Summed as a double: after 2^19 seconds, about six days, a float moves in steps of 0.0625 and
    // would no longer grow by 0.016.
    m_now += static_cast<double>(dt);
    ++m_frame;
    m_stats.FrameBegan();
    ProcessInput();
    if (KeyWentDown(Key::F3)) m_stats.shown = !m_stats.shown;
    UpdateObjects(dt);
    RunRoutines();
    RunDeferred();
    m_stats.UpdateEnded();
    if (m_renderer) m_renderer->Render(*this);
    m_stats.DrawEnded();
}

void World::NotifyApplication(AppEvent event) {
    // The listeners are gathered before the first call, so a handler that adds objects or
    // components does not disturb the walk over the tree.
    std::vector<Component*> listening;
    auto collect = [&](auto& self, SceneObject* obj) -> void {
        if (!obj->Active() || obj->IsDestroyed()) return;
        for (auto& c : obj->Components())
            if (c->enabled) listening.push_back(c.get());
        for (std::size_t i = 0; i < obj->ChildCount(); ++i) self(self, obj->Child(i));
    };
    for (auto& o : m_scenes.Kept().Objects()) collect(collect, o.get());
    for (auto& o : m_scenes.ActiveScene().Objects()) collect(collect, o.get());
    // Objects are destroyed only at the end of a frame, so the list stays valid.
    for (Component* c : listening) c->OnApplicationEvent(event);
}

void World::ProcessInput() {
    // Each queued key counts as down for one Step: the swap brings in the new keys, and the clear
    // drops those of the last frame.
    m_keysDown.swap(m_keysQueued);
    m_keysQueued.clear();
    std::vector<QueuedInput> input;
    // Input that a handler queues goes into the emptied m_input and waits for the next Step, so
    // the loop's own list does not change under it.
    input.swap(m_input);
    for (auto& e : input) {
        switch (e.kind) {
            case kDown: m_pointer.Down(e.pos); break;
            case kMove: m_pointer.Move(e.pos); break;
            case kUp: m_pointer.Up(e.pos); break;
        }
    }
}

void World::CollectUpdateList(SceneObject* obj) {
    if (!obj->Active()) return;
    // A component not started yet is listed even if it is disabled or wants no update, as its
    // Start is still due. Enabled is checked on each pass instead, so switching it needs no new
    // list.
    for (auto& c : obj->Components())
        if (!c->m_started || c->WantsUpdate()) m_updateList.push_back({obj, c.get()});
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) CollectUpdateList(obj->Child(i));
}

void World::UpdateObjects(float dt) {
    if (m_updateListVersion != StructureVersion()) {
        m_updateList.clear();
        for (auto& o : m_scenes.Kept().Objects()) CollectUpdateList(o.get());
        for (auto& o : m_scenes.ActiveScene().Objects()) CollectUpdateList(o.get());
        m_updateListVersion = StructureVersion();
    }
    // Objects are destroyed only at the end of the frame, so the entries stay valid. While the
    // structure is as listed, every listed object is active; after a change, check each.
    const unsigned long long listed = m_updateListVersion;
    bool startedAny = false;
    // The list is not rebuilt during the pass: a component added by a Start or Update gets its
    // turn after the next rebuild.
    for (std::size_t k = 0; k < m_updateList.size(); ++k) {
        auto [obj, c] = m_updateList[k];
        if (StructureVersion() != listed && (obj->IsDestroyed() || !obj->ActiveInHierarchy())) continue;
        if (!c->enabled) continue;
        if (!c->m_started) {
            // Set before the call, so that a StartTree reached from inside Start does not start
            // the component a second time.
            c->m_started = true;
            startedAny = true;
            c->Start();
        }
        // Asked again because Start may have disabled the component or switched its object off.
        if (c->WantsUpdate() && c->enabled && (StructureVersion() == listed || obj->ActiveInHierarchy())) c->Update(dt);
    }
    // Started components that want no update leave the list at the next rebuild.
    if (startedAny) m_updateListVersion = 0;
}

void World::StartRoutine(Routine routine, Component* owner) {
    m_routines.push_back({std::move(routine), owner, owner ? owner->Owner() : nullptr});
}

// Entries are emptied in place and erased by RunRoutines, so the positions it walks by do not
// shift. A null owner matches the routines started without one.
void World::StopRoutines(Component* owner) {
    for (auto& r : m_routines)
        if (r.owner == owner) r.owner = nullptr, r.routine = Routine();
}

void World::RunRoutines() {
    // The count is fixed here, so a routine started during the pass does not also step in it.
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n && i < m_routines.size(); ++i) {
        // Step may start new routines (appended, first run next frame).
        Routine r = std::move(m_routines[i].routine);
        if (m_routines[i].ownerObject && m_routines[i].ownerObject->IsDestroyed()) continue;
        // The routine steps as a local because a StartRoutine inside it can reallocate m_routines.
        // It goes back into its entry, found by index, only while it has more to do.
        if (r.Step()) m_routines[i].routine = std::move(r);
    }
    m_routines.erase(
        std::remove_if(m_routines.begin(), m_routines.end(), [](const RoutineEntry& e) { return e.routine.Done(); }),
        m_routines.end());
}

void World::RunDeferred() {
    std::vector<SceneObject*> destroy;
    destroy.swap(m_toDestroy);
    for (SceneObject* o : destroy) DestroyNow(o);
    if (m_scenes.HasPendingLoad()) {
        std::string name;
        // The name is taken out before the load, so a request made while the new scene wakes is
        // kept for the next frame.
        name.swap(m_scenes.m_pending);
        DoLoadScene(name);
    }
}

bool World::LoadSceneNow(const std::string& name) {
    // A scene asked for earlier would otherwise replace this one at the end of the frame.
    m_scenes.m_pending.clear();
    return DoLoadScene(name);
}

bool World::DoLoadScene(const std::string& name) {
    if (!m_scenes.m_builder) {
        Log::Error("no scene reader installed; cannot load scene: " + name);
        return false;
    }
    // The prefabs this scene uses are listed afresh (for watching its files).
    m_resources.StartPrefabUse();
    // Built outside the world first, so nothing wakes before the whole scene exists.
    ObjectList staging(ObjectList::Kind::Templates);
    bool built = false;
    bool told = false;  // the reader logged why (a file that is not JSON, say): "not found" would mislead
    {
        // Captures only what the reader logs; the block ends before the error below is written.
        LogCapture why;
        built = m_scenes.m_builder(name, staging);
        told = !built && !why.Errors().empty();
    }
    // On failure the old scene has not been touched and goes on running.
    if (!built) {
        if (!told) Log::Error("scene not found: " + name);
        return false;
    }
    ObjectList& scene = m_scenes.ActiveScene();
    while (scene.Count() > 0) DestroyNow(scene.Objects().back().get());
    m_pointer.Cancel();
    scene.name = name;
    scene.file = staging.file;
    scene.buildIndex = m_scenes.BuildIndexOf(name);
    std::vector<SceneObject*> roots;
    while (staging.Count() > 0) {
        // Taken from the front each time, so the roots keep the order they had in staging.
        auto obj = staging.Take(staging.Objects().front().get());
        roots.push_back(scene.Add(std::move(obj)));
    }
    // Awake runs once all roots are in the scene, so one root can find another. The sceneLoaded
    // listeners come next, and Start last.
    for (SceneObject* r : roots)
        if (!r->IsDestroyed() && r->ActiveInHierarchy()) r->AwakeTree();
    m_scenes.sceneLoaded(name, scene.buildIndex);
    for (auto& r : scene.Objects()) StartTree(r.get());
    return true;
}

void World::StartTree(SceneObject* obj) {
    if (!obj->Active() || obj->IsDestroyed()) return;
    // Walked by index with the size read afresh, as Start may add components to this object.
    for (std::size_t i = 0; i < obj->Components().size(); ++i) {
        Component* c = obj->Components()[i].get();
        // A component that is disabled now is left to UpdateObjects, which starts it once it is
        // enabled.
        if (c->enabled && !c->m_started) {
            c->m_started = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) StartTree(obj->Child(i));
}

void World::AwakeTree(SceneObject* obj) {
    if (obj && obj->ActiveInHierarchy()) obj->AwakeTree();
}

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(name);
    SceneObject* raw = parent ? parent->AddChild(std::move(obj)) : m_scenes.ActiveScene().Add(std::move(obj));
    AwakeTree(raw);
    return raw;
}

SceneObject* World::Instantiate(const SceneObject& source, SceneObject* parent, bool keepWorldPlacement) {
    std::unique_ptr<SceneObject> copy = CloneTree(source);
    SceneObject* raw = copy.get();
    // Placed inside a template list first so that re-parenting can keep world placement.
    ObjectList holder(ObjectList::Kind::Templates);
    holder.Add(std::move(copy));
    // The holder ends with this call, so the copy must have left it by then, through SetParent or
    // Take. Without a parent, keepWorldPlacement has no effect.
    if (parent) {
        raw->GetRect()->SetParent(parent->GetRect(), keepWorldPlacement);
    } else {
        m_scenes.ActiveScene().Add(holder.Take(raw));
    }
    // Awake comes after the placement, so components already see their final parent.
    AwakeTree(raw);
    return raw;
}

void World::Destroy(SceneObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (std::find(m_toDestroy.begin(), m_toDestroy.end(), obj) == m_toDestroy.end()) m_toDestroy.push_back(obj);
}

void World::DestroyImmediate(SceneObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    // The queue holds plain pointers, and RunDeferred would otherwise follow one to an object
    // already freed.
    m_toDestroy.erase(std::remove(m_toDestroy.begin(), m_toDestroy.end(), obj), m_toDestroy.end());
    DestroyNow(obj);
}

void World::DestroyNow(SceneObject* obj) {
    if (obj->IsDestroyed()) return;
    // Components of the object, then its children, each told once.
    std::vector<SceneObject*> all;
    std::vector<SceneObject*> stack{obj};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        // Children are pushed last to first, so they come off in order: an object with children A
        // (holding A1) and B is listed as object, A, A1, B.
        for (std::size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->Child(i));
    }
    for (SceneObject* o : all) {
        for (std::size_t i = 0; i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            // OnDestroy pairs with Awake: a component that never woke, such as one under an
            // inactive object, is not told.
            if (c->m_awoken) c->OnDestroy();
            if (auto* t = dynamic_cast<PointerEventTrigger*>(c)) m_pointer.Forget(t);
        }
    }
    for (SceneObject* o : all) o->m_destroyed = true;
    // Emptied, not erased: a routine's step can get here through DestroyImmediate while
    // RunRoutines is walking the entries by index.
    for (auto& r : m_routines)
        for (SceneObject* o : all)
            if (r.ownerObject == o) r.routine = Routine();
    // Objects queued for destruction inside this subtree are gone with it.
    m_toDestroy.erase(std::remove_if(m_toDestroy.begin(), m_toDestroy.end(),
                                     [&](SceneObject* q) { return std::find(all.begin(), all.end(), q) != all.end(); }),
                      m_toDestroy.end());
    // The subtree is freed when this goes out of scope, so the pointers gathered above must not be
    // used after the return.
    std::unique_ptr<SceneObject> owned = obj->Detach();
    BumpGeometryVersion();
}

}  // namespace Platform
