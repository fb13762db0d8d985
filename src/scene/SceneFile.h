#pragma once
// Scene files ({"name": ..., "objects": [...]}, content/scenes/<name>.scene.json) and prefab
// files (one object, content/prefabs/<name>.prefab.json) read into scene objects. The format is
// described in docs/scene-format.md.
//
// Errors in a file (an unknown component type, an unknown or ill-typed field, a reference that
// names nothing, ...) are each logged once with Platform::Log::Error, naming the file, the
// object path, the component and the field; the offending component or field is skipped and
// the rest of the file is read.
#include <memory>
#include <string>
#include <vector>

#include "platform/DesignerError.h"
#include "platform/SceneObject.h"

namespace Platform {
class World;
class Resources;
}  // namespace Platform

namespace Brisolen::Scene {

// A mistake in a file, in the shape of every designer error:
// "scenes/kitchen.scene.json: /Canvas/Cup: ZrlDraggable.m_border: reference \"@/Canvas/X\" names nothing"
using SceneError = Platform::DesignerError;

// Objects nested deeper than this (children of children...) are not read.
inline constexpr int kMaxObjectDepth = 200;

// Builds a scene file's objects (given as text) into `into`, roots appended in file order.
// file: the name used in messages. Every error is logged and, when errors is given, added to
// it, together with the errors of prefabs first loaded on the way. False when the text is not
// a scene at all (not JSON, or not an object).
bool ReadScene(const std::string& file, const std::string& text, Platform::ObjectList& into,
               std::vector<SceneError>* errors = nullptr);

// Builds a prefab file's object (given as text). prefabPath: its resource path
// ("prefabs/cup"). None when the text is not an object.
std::unique_ptr<Platform::SceneObject> ReadPrefab(const std::string& prefabPath, const std::string& text,
                                                  std::vector<SceneError>* errors = nullptr);

// "scenes/<name>.scene.json"
std::string SceneFileName(const std::string& sceneName);

// Reads content/scenes/<name>.scene.json of the current world's content root into `into`.
// False when there is no such file or it is not a scene (the reason is logged).
bool LoadSceneFile(const std::string& sceneName, Platform::ObjectList& into, std::vector<SceneError>* errors = nullptr);

// The resource path ("prefabs/cup") of a prefab template the installed reader made for the
// current world's resources; empty for any other object.
std::string PrefabPathOf(const Platform::SceneObject& templateRoot);

// Makes the world read its scenes and prefabs from files of this format.
void Install(Platform::World& world);

}  // namespace Brisolen::Scene
