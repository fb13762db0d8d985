/*
 * Keeps a single engine object alive across scene loads and drives its systems. Awake claims the
 * instance, creates one system per template, initialises and starts them, then subscribes to scene
 * loads. From then on frame updates and scene changes go to the systems in template order.
 */
#include "core/BrisEngine.h"

#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Core {

BRISOLEN_REGISTER_COMPONENT(BrisEngine)

namespace {
BrisEngine* g_instance = nullptr;
}

BrisEngine* BrisEngine::Instance() { return g_instance; }

void BrisEngine::Awake() {
    Platform::World* world = Platform::World::Current();
    Platform::SceneObject* go = Owner();
    // A second engine removes its own object and returns before m_isInstance is set, the flag that
    // Update and OnDestroy test.
    if (g_instance && g_instance != this) {
        world->Destroy(go);
        return;
    }
    // Set before the systems are created, so Instance() already works inside their InitSystem.
    g_instance = this;
    m_isInstance = true;
    if (go->Parent()) {
        Platform::ReportDesignerError(*this, "", "engine root is not a root object; moved to the top level",
                                      "move it to the top of the scene's objects");
        go->AttachTo(nullptr);
    }
    world->Scenes().KeepAcrossLoads(go);
    InitSystems();
    StartSystem();
    // Subscribed last, so a scene change only reaches systems that have started. The lambda holds
    // this, which is why OnDestroy has to remove it.
    m_sceneToken = world->Scenes().sceneLoaded.Add([this](const std::string&, int index) { OnSceneLoaded(index); });
}

void BrisEngine::InitSystems() {
    for (Platform::SceneObject* tmpl : m_systemTemplates) {
        if (!tmpl) {
            Platform::ReportDesignerError(*this, "m_systemTemplates", "has an empty entry",
                                          "remove it or name a system prefab");
            continue;
        }
        InitSystem(Platform::World::Current()->Instantiate(*tmpl, Owner(), false));
    }
}

void BrisEngine::InitSystem(Platform::SceneObject* go) {
    auto* system = go->GetComponent<ISystem>();
    if (!system) {
        Platform::ReportDesignerError(go, "", "", "system template carries no system component",
                                      "give the prefab one system component");
        return;
    }
    // A system joins the list after its own InitSystem, so during that call the list holds just
    // the earlier ones. StartSystem runs once all are in.
    system->InitSystem();
    m_systems.push_back(system);
}

void BrisEngine::StartSystem() {
    for (ISystem* s : m_systems) s->StartSystem(this);
}

void BrisEngine::Update(float dt) {
    if (!m_isInstance) return;
    for (ISystem* s : m_systems) s->UpdateSystem(dt);
}

void BrisEngine::OnSceneLoaded(int buildIndex) {
    for (ISystem* s : m_systems) s->OnChangeScene(buildIndex);
}

void BrisEngine::OnDestroy() {
    if (!m_isInstance) return;
    if (Platform::World* w = Platform::World::Current()) w->Scenes().sceneLoaded.Remove(m_sceneToken);
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Brisolen::Core
