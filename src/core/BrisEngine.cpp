#include "core/BrisEngine.h"

#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "platform/World.h"

namespace Brisolen::Core {

BRISOLEN_REGISTER_COMPONENT(BrisEngine)


namespace {
BrisEngine* g_instance = nullptr;
}

BrisEngine* BrisEngine::Instance() { return g_instance; }

void BrisEngine::Awake() {
    Platform::World* world = Platform::World::Current();
    Platform::SceneObject* go = Owner();
    if (g_instance && g_instance != this) {
        world->Destroy(go);
        return;
    }
    g_instance = this;
    m_isInstance = true;
    if (go->Parent()) Platform::Log::Error("engine root " + go->Path() + " is not a root object; it will not survive scene loads");
    else world->Scenes().KeepAcrossLoads(go);
    InitSystems();
    StartSystem();
    m_sceneToken = world->Scenes().sceneLoaded.Add([this](const std::string&, int index) { OnSceneLoaded(index); });
}

void BrisEngine::InitSystems() {
    for (Platform::SceneObject* tmpl : m_systemTemplates) {
        if (!tmpl) {
            Platform::Log::Error(Owner()->Path() + ": BrisEngine.m_systemTemplates has an empty entry");
            continue;
        }
        InitSystem(Platform::World::Current()->Instantiate(*tmpl, Owner(), false));
    }
}

void BrisEngine::InitSystem(Platform::SceneObject* go) {
    auto* system = go->GetComponent<ISystem>();
    if (!system) {
        Platform::Log::Error(go->Path() + ": system template carries no system component");
        return;
    }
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
