#pragma once
// Scene objects written back out in the scene-file format (tools, tests, round trips). Only what
// differs from a new object is written: "active" when false, the rect keys that differ from a
// new rect's, and the component fields that differ from a new component's. References are
// written as "@/A/B" paths, and as {"prefab": "prefabs/name"} when they name a prefab template.
#include <nlohmann/json.hpp>

#include "platform/SceneObject.h"

namespace Brisolen::Scene {

// {"name": ..., "objects": [...]}
nlohmann::ordered_json WriteScene(const Platform::ObjectList& scene);
// One object entry (with its children); also the whole of a prefab file.
nlohmann::ordered_json WriteObject(const Platform::SceneObject& obj);

}  // namespace Brisolen::Scene
