#pragma once
// Walking a scene object's descendants.
#include <functional>

#include "platform/SceneObject.h"

namespace Brisolen {

class SceneObjectExt {
public:
    // Visitor of IterateChildren: whether to descend into the child just visited.
    using ShouldRecursive = std::function<bool(Platform::SceneObject*)>;

    // Depth first: each direct child in sibling order is visited; when the visitor returns true
    // that child's own children are walked before the next sibling. The start is not visited.
    // Children added or removed by the visitor are seen by index (the walk never dangles).
    static void IterateChildren(Platform::SceneObject* obj, const ShouldRecursive& visitor);
};

}  // namespace Brisolen
