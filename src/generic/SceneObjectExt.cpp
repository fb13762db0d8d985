/*
 * Walks descendants recursively, reading the child count again at each step because the visitor
 * may change the list.
 */
#include "generic/SceneObjectExt.h"

namespace Brisolen {

void SceneObjectExt::IterateChildren(Platform::SceneObject* obj, const ShouldRecursive& visitor) {
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) {
        Platform::SceneObject* child = obj->Child(i);
        if (visitor(child)) IterateChildren(child, visitor);
    }
}

}  // namespace Brisolen
