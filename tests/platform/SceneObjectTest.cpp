#include "platform/SceneObject.h"

#include <gtest/gtest.h>

using namespace Platform;

// The frame loop rebuilds its update list whenever the structure version moves: switching an
// object to the state it already has (as idle players do every frame) must leave it alone.
TEST(SceneObject, SetActiveMovesStructureVersionOnlyOnAChange) {
    SceneObject obj("Player");
    unsigned long long before = StructureVersion();
    obj.SetActive(true);
    EXPECT_EQ(StructureVersion(), before);
    obj.SetActive(false);
    EXPECT_NE(StructureVersion(), before);
    before = StructureVersion();
    obj.SetActive(false);
    EXPECT_EQ(StructureVersion(), before);
    obj.SetActive(true);
    EXPECT_NE(StructureVersion(), before);
}
