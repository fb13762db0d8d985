#include "generic/ToggleController.h"

#include <gtest/gtest.h>

using namespace Brisolen::Generic;

namespace {
struct Unit : IToggleableUnit {
    bool on = false;
    int flips = 0;
    void SetToggle() override {
        on = !on;
        ++flips;
    }
    bool ToggleFlag() const override { return on; }
};
}  // namespace

TEST(ToggleController, AddTogglesOnAndRemoveTogglesOff) {
    ToggleController c;
    Unit a, b;
    EXPECT_TRUE(c.AddToggleable(&a, false));
    EXPECT_TRUE(a.on);
    EXPECT_FALSE(c.AddToggleable(&a, false));  // listed already: kept
    EXPECT_TRUE(c.Contains(&a));
    EXPECT_FALSE(c.AddToggleable(&a, true));  // listed already: removed
    EXPECT_FALSE(a.on);
    EXPECT_FALSE(c.Contains(&a));

    b.on = true;  // toggled by other code: not taken
    EXPECT_FALSE(c.AddToggleable(&b, false));
    EXPECT_EQ(c.Count(), 0u);
}

TEST(ToggleController, RemoveOnlyWhenToggled) {
    ToggleController c;
    Unit a;
    c.AddToggleable(&a, false);
    a.on = false;  // switched off elsewhere
    c.RemoveToggleable(&a);
    EXPECT_TRUE(c.Contains(&a));  // not removed, not flipped
    EXPECT_FALSE(a.on);
}

TEST(ToggleController, ClearFlipsEveryListedUnit) {
    ToggleController c;
    Unit a, b;
    c.AddToggleable(&a, false);
    c.AddToggleable(&b, false);
    b.on = false;  // turned off by other code in the meantime: flipped back on by Clear
    c.Clear();
    EXPECT_FALSE(a.on);
    EXPECT_TRUE(b.on);
    EXPECT_EQ(c.Count(), 0u);
    EXPECT_TRUE(c.GetToggleables().empty());
}
