// Scene and prefab files on arbitrary text, through the real reader into a headless world: the
// text is loaded as the running scene and played for two frames (Awake, Start, Update of every
// component it builds), then read as a prefab and placed in that scene. Nothing may crash,
// whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "scene/SceneFile.h"

namespace {
std::string g_text;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::World& world = Fuzzing::HeadlessWorld();
    world.Scenes().SetSceneBuilder([](const std::string&, Platform::ObjectList& into) {
        return Brisolen::Scene::ReadScene("scenes/fuzz.scene.json", g_text, into);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_text.assign(reinterpret_cast<const char*>(data), size);
    Platform::World& world = Fuzzing::HeadlessWorld();
    if (world.LoadSceneNow("fuzz")) {
        world.Step(1.f / 60.f);
        if (auto prefab = Brisolen::Scene::ReadPrefab("prefabs/fuzz", g_text)) world.Instantiate(*prefab, nullptr);
        world.Step(1.f / 60.f);
    }
    return 0;
}
