/*
 * Walks a small object tree and records the visiting order, which shows that parents come before
 * their children and that the root itself is not visited.
 */
#include "generic/SceneObjectExt.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"

using Brisolen::SceneObjectExt;
using Platform::SceneObject;

TEST(SceneObjectExt, DepthFirstDescendingOnlyWhereTheVisitorSaysSo) {
    Testing::TestWorld t;
    SceneObject* root = t.MakeObject("root", nullptr);
    SceneObject* a = t.MakeObject("a", root);
    t.MakeObject("a1", a);
    // a2 hangs under a1b, not under a, which gives the walk a third level.
    t.MakeObject("a2", t.MakeObject("a1b", a));
    SceneObject* b = t.MakeObject("b", root);
    t.MakeObject("b1", b);
    t.MakeObject("c", root);

    std::string order;
    SceneObjectExt::IterateChildren(root, [&](SceneObject* o) {
        order += o->Name() + " ";
        // Returning false for b skips b1 only; its sibling c is still visited.
        return o->Name() != "b";  // do not descend into b
    });
    EXPECT_EQ(order, "a a1 a1b a2 b c ");
}
