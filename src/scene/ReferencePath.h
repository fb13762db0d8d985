#pragma once
// Reference paths of scene and prefab files:
//   "@/A/B/C"  from the scene root: A is a root object of the file, B its child, ...
//   "@./C"     from the object that holds the field ("@." is that object itself)
//   "@../B"    from its parent ("@.." is the parent); above a root object is the scene root.
#include <string_view>
#include <vector>

namespace Platform {
class SceneObject;
}

namespace Brisolen::Scene {

// Whether the text has one of the forms above (it may still name nothing).
bool IsReferencePath(std::string_view text);

// The object a reference path names, or none. roots: the root objects of the file.
Platform::SceneObject* ResolveReferencePath(std::string_view text, Platform::SceneObject* holder,
                                            const std::vector<Platform::SceneObject*>& roots);

}  // namespace Brisolen::Scene
