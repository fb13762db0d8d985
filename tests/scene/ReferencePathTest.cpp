/*
 * Builds one small object tree and resolves a table of "@" paths against it, comparing the object
 * each path gives with the expected one, or with null. "@/" starts at the scene's roots, while
 * "@." and "@.." start at the holder and its parent and so need a holder.
 */
#include "scene/ReferencePath.h"

#include <gtest/gtest.h>

#include "platform/SceneObject.h"

using namespace Brisolen::Scene;
using Platform::SceneObject;

TEST(ReferencePath, ResolvesFromTheRootTheHolderAndItsParent) {
    // Canvas/Room/{Cup/Handle, Shelf}, Other
    Platform::ObjectList list(Platform::ObjectList::Kind::Templates);
    SceneObject* canvas = list.Add(std::make_unique<SceneObject>("Canvas"));
    SceneObject* other = list.Add(std::make_unique<SceneObject>("Other"));
    SceneObject* room = canvas->AddChild(std::make_unique<SceneObject>("Room"));
    SceneObject* cup = room->AddChild(std::make_unique<SceneObject>("Cup"));
    SceneObject* handle = cup->AddChild(std::make_unique<SceneObject>("Handle"));
    SceneObject* shelf = room->AddChild(std::make_unique<SceneObject>("Shelf"));
    const std::vector<SceneObject*> roots{canvas, other};

    struct Case {
        const char* path;
        SceneObject* holder;
        SceneObject* expected;
    };
    // Traced from Cup, "@../../../Other" goes up to Room, to Canvas and to the scene root, where
    // Other is found by name. One more ".." has nowhere to go and gives null.
    const Case cases[] = {
        {"@/Canvas/Room/Cup", nullptr, cup},
        {"@/Other", handle, other},
        {"@/Canvas//Room/./Shelf", nullptr, shelf},
        {"@/Canvas/Room/Cup/Handle/..", nullptr, cup},
        {"@.", cup, cup},
        {"@./Handle", cup, handle},
        {"@..", cup, room},
        {"@../Shelf", cup, shelf},
        {"@../../..", cup, nullptr},           // the scene root is not an object
        {"@../../../Other", cup, other},       // above a root object is the scene root
        {"@../../../../Other", cup, nullptr},  // nothing above the scene root
        {"@/", nullptr, nullptr},
        {"@/Nope", nullptr, nullptr},
        {"@/Canvas/Cup", nullptr, nullptr},  // names are exact steps, not a search
        {"@/canvas", nullptr, nullptr},
        {"@./Handle", nullptr, nullptr},  // relative needs a holder
        {"Canvas", nullptr, nullptr},
        {"@", nullptr, nullptr},
        {"@Canvas", nullptr, nullptr},
        {"@.Handle", cup, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveReferencePath(c.path, c.holder, roots), c.expected) << c.path;
    // IsReferencePath judges the form alone: it gets no roots and no holder to look in.
    EXPECT_TRUE(IsReferencePath("@../B"));
    EXPECT_FALSE(IsReferencePath("@x"));
}
