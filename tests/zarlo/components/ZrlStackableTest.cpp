// The pile: children placed one after another from the start point.
#include "zarlo/components/ZrlStackable.h"

#include "EventRoom.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

// Lays out two plates of different heights and checks their exact places, and that a pile with an
// unknown axis is reported and leaves its child where it was.
struct PileTest : EventTesting::EventRoom {};

TEST_F(PileTest, PileStacksPlatesFromItsStartPoint) {
    Open([this](SceneObject* main) {
        SceneObject* pile = Testing::AddRoomObject(main, "Pile", {0.f, 0.f}, {100.f, 300.f});
        auto* stack = pile->AddComponent<ZrlStackable>();
        stack->m_spacing = 5.f;
        stack->m_duration = 0.f;
        // Both plates start off the expected line, so the zero x below shows that they were moved
        // sideways too.
        t.MakeObject("Plate1", pile, {70.f, 70.f}, {80.f, 40.f});
        t.MakeObject("Plate2", pile, {-70.f, -70.f}, {80.f, 60.f});
        SceneObject* odd = Testing::AddRoomObject(main, "Odd", {300.f, 0.f});
        odd->AddComponent<ZrlStackable>()->m_axis = static_cast<Brisolen::UI::SwipeAxis>(3);
        t.MakeObject("Plate", odd, {1.f, 2.f}, {10.f, 10.f});
    });
    EXPECT_EQ(t.Log().Count("Odd: ZrlStackable.m_axis: axis 3 is neither"), 1u);
    t.Step(2);
    EXPECT_EQ(Pos("Pile/Plate1"), (Vector2{0.f, 0.f}));
    // The first plate's full height plus the spacing, 40 + 5; the second plate's own height of 60
    // plays no part.
    EXPECT_EQ(Pos("Pile/Plate2"), (Vector2{0.f, 45.f}));
    EXPECT_EQ(Pos("Odd/Plate"), (Vector2{1.f, 2.f}));
    EXPECT_EQ(t.Log().Count("Invalid Vector2 index!"), 0u);
}

}  // namespace
