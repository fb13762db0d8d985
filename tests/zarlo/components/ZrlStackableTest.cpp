// The pile: children placed one after another from the start point.
#include "zarlo/components/ZrlStackable.h"

#include "EventRoom.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using EventTesting::Strings;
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

// Plates put on the pile in another order than the scene's come back in the order they were
// piled: the top plate is on top again and nothing glides.
TEST_F(PileTest, PileKeepsItsOrderAcrossAReload) {
    Open([](SceneObject* main) {
        SceneObject* pile = Testing::AddRoomObject(main, "Pile", {0.f, -100.f}, {100.f, 300.f});
        pile->AddComponent<ZrlCollider>()->m_colliders = {ColliderData("pile", pile->GetRect())};
        auto* stack = pile->AddComponent<ZrlStackable>();
        stack->m_spacing = 5.f;
        stack->m_duration = 0.2f;
        for (int i = 1; i <= 3; ++i)
            Testing::AddRoomObject(main, "Plate" + std::to_string(i), {-400.f + 100.f * static_cast<float>(i), 200.f},
                                   {80.f, 40.f}, true);
    });
    // As sticking puts them there: Plate3 first, then Plate1.
    for (const char* name : {"Plate3", "Plate1"}) {
        ZrlObject* plate = Obj(name);
        plate->RootRect()->SetParent(Obj("Pile")->RootRect(), true);
        plate->SetParent(Obj("Pile"));
        plate->ObjectData().InsertPair(KVData(SaveKeys::ColliderArea, std::string("pile")));
        t.StepSeconds(0.3f);
    }
    const auto piled = [this] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < t.Find("Pile")->ChildCount(); ++i)
            names.push_back(t.Find("Pile")->Child(i)->Name());
        return names;
    };
    ASSERT_EQ(piled(), (Strings{"Plate3", "Plate1"}));
    const Vector2 top = Pos("Pile/Plate1");
    Revisit();
    EXPECT_EQ(piled(), (Strings{"Plate3", "Plate1"}));
    t.Step();
    EXPECT_EQ(Pos("Pile/Plate1"), top);  // already in its place: no glide
    t.StepSeconds(0.3f);
    EXPECT_EQ(Pos("Pile/Plate1"), top);
}

}  // namespace
