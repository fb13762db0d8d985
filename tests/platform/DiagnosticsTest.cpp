// The diagnostics figures: F3 switches the overlay, frames are timed, objects and registered
// counts are in its lines.
#include "platform/Diagnostics.h"

#include <gtest/gtest.h>

#include "platform/World.h"

using namespace Platform;

// Three objects exist, one of them a child, and the object line must count them all.
TEST(Diagnostics, F3SwitchesTheOverlayAndItsLinesCountWhatIsThere) {
    World world;
    world.CreateObject("A");
    world.CreateObject("B", world.CreateObject("C"));
    long long things = 41;
    // The function is kept and asked when the lines are built: 41 at registration, 42 by the time
    // Lines runs.
    world.Stats().AddCount("things", [&] { return things; });

    world.QueueKeyDown(Key::F3);
    world.Step(1.f / 60.f);
    EXPECT_TRUE(world.Stats().shown);
    // No new key event is queued here. Switching on every frame would turn the overlay off again.
    world.Step(1.f / 60.f);
    EXPECT_TRUE(world.Stats().shown) << "only a key going down switches it";
    EXPECT_GE(world.Stats().FramesPerSecond(), 2);

    things = 42;
    const auto lines = world.Stats().Lines(world, "textures 1.0 MiB");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("frames a second"), std::string::npos);
    EXPECT_NE(lines[1].find("update "), std::string::npos);
    EXPECT_NE(lines[1].find(" ms, draw "), std::string::npos);
    // rfind with position 0 matches at the start alone, so "13 objects" would fail.
    EXPECT_EQ(lines[2].rfind("3 objects", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "42 things");
    EXPECT_EQ(lines[4], "textures 1.0 MiB");

    world.QueueKeyDown(KeyFromName("f3"));  // as a script names it
    world.Step(1.f / 60.f);
    EXPECT_FALSE(world.Stats().shown);
    // 3u << 20 is 3145728 bytes, or 3 times 1048576.
    EXPECT_EQ(FormatMiB(3u << 20), "3.0 MiB");
}
