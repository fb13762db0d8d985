// Falling, landing, bouncing, pushing back onto the screen and depth order, with the pointer.
#include "zarlo/controllers/ZrlGroundController.h"

#include <gtest/gtest.h>

#include "zarlo/components/ZrlStickable.h"
#include "zarlo/controllers/GroundRoom.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/persistence/ZrlPersister.h"

using namespace Brisolen::Zarlo;
using GroundTesting::AddToy;
using GroundTesting::GroundRoom;
using GroundTesting::kFloorTop;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

// The speed after n steps of falling (120 at the start, 60 more per step).
float SpeedAfter(int steps) { return 120.f + 60.f * static_cast<float>(steps); }
// How far n steps of falling go at 60 frames a second.
float FallAfter(int steps) {
    float d = 0.f;
    for (int i = 1; i <= steps; ++i) d += SpeedAfter(i) / 60.f;
    return d;
}

struct DropCase {
    const char* name;
    float height;  // of the toy's bottom edge above the floor's top when let go
    bool bounces;
};

struct DropTest : GroundRoom, ::testing::WithParamInterface<DropCase> {};

// Below about 13 steps of falling the landing is soft; above, the toy bounces up at a third of
// its landing speed and comes back to where it landed before it counts as settled.
TEST_P(DropTest, LandsSoftlyOrBouncesAtAThird) {
    const DropCase c = GetParam();
    Run([this](SceneObject* main) {
        BuildFloor(main);
        AddToy(main, "Toy", {-200.f, 0.f});
    });
    Carry("Toy", {-200.f, kFloorTop + 50.f + c.height});
    // The drag's end leaves it free while it falls, so that collisions can still catch it.
    EXPECT_FALSE(Obj("Toy")->IsInAction);
    EXPECT_TRUE(Gravity("Toy")->ShouldFall());
    const int steps = 1 + StepUntilLanded("Toy");  // the release frame made the first step
    ZrlGravityable* g = Gravity("Toy");
    ASSERT_TRUE(g->BeganLanded());
    EXPECT_EQ(c.bounces, SpeedAfter(steps) >= 900.f);
    EXPECT_EQ(g->IsBouncing(), c.bounces);
    const float landedAt = Pos("Toy").y;
    if (c.bounces) {
        EXPECT_FLOAT_EQ(g->Speed(), -SpeedAfter(steps) / 3.f);
        t.Step(3);
        EXPECT_GT(Pos("Toy").y, landedAt);  // on its way up
        EXPECT_TRUE(g->ShouldFall());
    }
    StepUntilSettled("Toy");
    EXPECT_FALSE(g->ShouldFall());
    EXPECT_FALSE(Ground()->IsFalling(g));
    EXPECT_FLOAT_EQ(Pos("Toy").y, landedAt);
    EXPECT_FLOAT_EQ(g->Speed(), 120.f);  // ready for the next fall
}

INSTANTIATE_TEST_SUITE_P(Ground, DropTest,
                         ::testing::Values(DropCase{"Low", FallAfter(10), false},
                                           DropCase{"High", FallAfter(20), true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Already touching the floor when let go: one step of falling, then it has landed.
TEST_F(GroundRoom, OverTheGroundFallsOneStepAndLands) {
    Run([this](SceneObject* main) {
        BuildFloor(main);
        AddToy(main, "Toy", {0.f, 0.f});
    });
    Carry("Toy", {0.f, kFloorTop + 40.f});
    EXPECT_TRUE(Gravity("Toy")->BeganLanded());
    EXPECT_FLOAT_EQ(Pos("Toy").y, kFloorTop + 40.f - 3.f);
    t.Step();
    EXPECT_FALSE(Gravity("Toy")->ShouldFall());
}

struct RestCase {
    const char* name;
    Vector2 dropAt;
};

struct RestTest : GroundRoom, ::testing::WithParamInterface<RestCase> {};

// Let go with its bottom below the screen's bottom over the floor, or where no floor is at
// all: it is pushed up and rests with its bottom edge 10 above the bottom of the screen, and
// the save keeps it there.
TEST_P(RestTest, RestsTenAboveTheScreenBottom) {
    Run([this](SceneObject* main) {
        BuildFloor(main);
        AddToy(main, "Toy", {0.f, 0.f}, true);
    });
    Carry("Toy", GetParam().dropAt);
    StepUntilLanded("Toy");
    EXPECT_TRUE(Gravity("Toy")->IsBouncing());
    EXPECT_LE(Gravity("Toy")->Speed(), -500.f);
    StepUntilSettled("Toy");
    EXPECT_FALSE(Gravity("Toy")->ShouldFall());
    EXPECT_FLOAT_EQ(Pos("Toy").y, -360.f + 50.f + 10.f);
    t.Step(30);
    EXPECT_FLOAT_EQ(Pos("Toy").y, -300.f);  // and stays
    t.Controller()->Save();
    int y = 0;
    EXPECT_TRUE(t.Persister()->GetObjectData("Toy")->TryGetInt("y", y));
    EXPECT_EQ(y, -300);
}

INSTANTIATE_TEST_SUITE_P(Ground, RestTest,
                         ::testing::Values(RestCase{"BelowTheScreenBottom", {0.f, -340.f}},
                                           RestCase{"NoGroundUnderIt", {520.f, 100.f}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Half off the left edge: it slides right at 350 units a second and is settled only once it
// is wholly on the screen.
TEST_F(GroundRoom, HalfOffTheLeftEdgeSlidesBackBeforeItSettles) {
    Run([this](SceneObject* main) {
        BuildFloor(main);
        AddToy(main, "Toy", {-300.f, 0.f});
    });
    Carry("Toy", {-640.f, kFloorTop + 60.f});
    StepUntilLanded("Toy");
    const float x0 = Pos("Toy").x;
    t.Step();
    EXPECT_NEAR(Pos("Toy").x - x0, 350.f / 60.f, 1e-3f);
    while (Gravity("Toy")->ShouldFall()) {
        // Not settled while sticking out: at most the step that brought it in is done.
        EXPECT_LT(Pos("Toy").x, -590.f + 350.f / 60.f);
        t.Step();
    }
    EXPECT_GE(Pos("Toy").x, -590.f);
    EXPECT_LT(Pos("Toy").x, -590.f + 350.f / 60.f);
}

// Caught again while falling, it stops falling and stays under the finger; let go, it falls
// anew from there at the starting speed.
TEST_F(GroundRoom, PickedUpWhileFallingStaysInTheFingerAndFallsAnew) {
    Run([this](SceneObject* main) {
        BuildFloor(main);
        AddToy(main, "Toy", {0.f, 0.f});
    });
    Carry("Toy", {0.f, 300.f});
    t.Step(5);
    ZrlGravityable* g = Gravity("Toy");
    ASSERT_GT(g->Speed(), SpeedAfter(0));
    Grab(Screen("Toy"));
    EXPECT_FALSE(g->ShouldFall());
    EXPECT_FALSE(Ground()->IsFalling(g));
    const float y = Pos("Toy").y;
    t.Step(10);
    EXPECT_FLOAT_EQ(Pos("Toy").y, y);  // held where the finger holds it
    MoveBy({40.f, 30.f});
    EXPECT_FLOAT_EQ(Pos("Toy").y, y + 30.f);
    Release();  // the frame of the release already falls one step, from the starting speed
    EXPECT_TRUE(g->ShouldFall());
    EXPECT_FLOAT_EQ(g->Speed(), SpeedAfter(1));
    t.Step();
    EXPECT_FLOAT_EQ(g->Speed(), SpeedAfter(2));
    StepUntilSettled("Toy");
    EXPECT_NEAR(Pos("Toy").y - 50.f, kFloorTop, 10.f);
}

// Caught again while it bounces and let go above a shelf: it falls anew and lands on the shelf,
// not back where it bounced (the old bounce is over).
TEST_F(GroundRoom, PickedUpWhileBouncingFallsAnew) {
    Run([this](SceneObject* main) {
        BuildFloor(main);
        GroundTesting::AddGround(main, "Shelf", {250.f, 0.f}, {200.f, 20.f});
        AddToy(main, "Toy", {-200.f, 0.f});
    });
    Carry("Toy", {-200.f, 250.f});
    StepUntilLanded("Toy");
    ASSERT_TRUE(Gravity("Toy")->IsBouncing());
    Grab(Screen("Toy"));
    MoveBy(Vector2{250.f, 150.f} - Pos("Toy"));
    Release();
    EXPECT_FALSE(Gravity("Toy")->BeganLanded());
    StepUntilSettled("Toy");
    const float bottom = Pos("Toy").y - 50.f;  // in the shelf (from -10 to 10), not on the floor
    EXPECT_GT(bottom, -10.f);
    EXPECT_LE(bottom, 10.f);
}

// A tall toy dropped on a high shelf, its top above the screen, rests on the shelf: it is
// not pushed down through the shelf and the floor towards the screen's bottom.
TEST_F(GroundRoom, TallToyOnAHighShelfRestsThere) {
    Run([this](SceneObject* main) {
        BuildFloor(main);
        GroundTesting::AddGround(main, "HighShelf", {-200.f, 200.f}, {300.f, 20.f});
        AddToy(main, "Tall", {150.f, 0.f})->GetRect()->SetSize({100.f, 400.f});
    });
    Grab(Screen("Tall") + Vector2{0.f, -150.f});   // low on the toy: the finger stays on the screen
    MoveBy(Vector2{-200.f, 440.f} - Pos("Tall"));  // its bottom 30 above the shelf, its top above the screen
    Release();
    StepUntilSettled("Tall");
    EXPECT_FALSE(Gravity("Tall")->ShouldFall());
    const float bottom = Pos("Tall").y - 200.f;
    EXPECT_GT(bottom, 190.f);  // on the shelf (from 190 to 210)
    EXPECT_LE(bottom, 210.f);
}

// A toy that sticks to a table top on its way down stops falling at once and stays with the
// table (it is not put back among the room's layered things).
TEST_F(GroundRoom, StuckWhileFallingStopsAndIsNotRelayered) {
    Run([this](SceneObject* main) {
        BuildFloor(main);
        SceneObject* table = Testing::AddRoomObject(main, "Table", {0.f, -150.f}, {300.f, 100.f});
        SceneObject* top = Testing::AddPlainElement(table, "Top", {0.f, 45.f}, {300.f, 10.f});
        auto* collider = table->AddComponent<ZrlCollider>();
        collider->m_colliders = {ColliderData("table_top", top->GetRect())};
        CollisionData trigger("toy", "table_top");
        trigger.m_senderEv = BaseSenderEv("table", "ev_on_table");
        collider->m_collisionTriggers = {trigger};
        SceneObject* toy = AddToy(main, "Toy", {-400.f, 0.f});
        toy->AddComponent<ZrlCollider>()->m_colliders = {ColliderData("toy", toy->GetRect())};
        StickableEv stick;
        stick.m_eventId = "ev_on_table";
        stick.m_duration = 0.1f;
        toy->AddComponent<ZrlStickable>()->m_stickEvs = {stick};
    });
    ZrlObject* toy = Obj("Toy");
    ZrlGravityable* g = Gravity("Toy");
    Carry("Toy", {0.f, 150.f});
    int frames = 0;
    while (!toy->Parent() && frames++ < 120) t.Step();
    ASSERT_EQ(toy->Parent(), Obj("Table"));
    EXPECT_FALSE(Ground()->IsFalling(g));
    EXPECT_FALSE(g->ShouldFall());
    EXPECT_FLOAT_EQ(g->Speed(), 120.f);
    t.Step(20);
    EXPECT_FALSE(toy->IsInAction);
    EXPECT_EQ(t.Find("Table/Top/Toy"), toy->Platform::Component::Owner());
}

// Depth order: at the start and after every landing, the toy whose feet are lowest is drawn
// in front (the last child of the layer group).
TEST_F(GroundRoom, LowerFeetAreDrawnInFront) {
    Run([this](SceneObject* main) {
        BuildFloor(main);
        AddToy(main, "Low", {-300.f, -200.f});
        AddToy(main, "High", {0.f, 100.f});
        AddToy(main, "Middle", {300.f, -50.f});
    });
    auto order = [this] {
        std::string s;
        for (const auto& c : t.Main()->Children())
            if (c->GetComponent<ZrlLayerable>()) s += c->Name() + " ";
        return s;
    };
    EXPECT_EQ(order(), "High Middle Low ");
    // Dropping the high one on the floor in front of the others puts it last once it rests.
    Carry("High", {-100.f, kFloorTop + 52.f});
    StepUntilSettled("High");
    t.Step();
    EXPECT_EQ(order(), "Middle Low High ");
}

// A thing that is not layered, carried in front of the layered ones, is in front of them
// again after a reload: the saved draw order wins over the layering made at room start.
TEST_F(GroundRoom, SavedDrawOrderWinsOverTheStartLayering) {
    t.AddRoom("hall", [](SceneObject*) {});
    Run([this](SceneObject* main) {
        BuildFloor(main);
        Testing::AddRoomObject(main, "Stick", {300.f, 100.f}, {40.f, 120.f}, true)->AddComponent<ZrlDraggable>();
        AddToy(main, "Low", {-300.f, -200.f}, true);
        AddToy(main, "High", {0.f, 100.f}, true);
    });
    auto order = [this] {
        std::string s;
        for (const auto& c : t.Main()->Children())
            if (c->Name() != "Floor") s += c->Name() + " ";
        return s;
    };
    Carry("Stick", {-250.f, -150.f});
    t.Step(2);
    ASSERT_EQ(order(), "High Low Stick ");
    t.LeaveAndComeBack("hall");
    EXPECT_EQ(order(), "High Low Stick ");
}

// At 120 frames a second a fall steps twice as often by half the time: the speed grows per
// second as at 60, not twice as fast.
TEST(GravityStep, SpeedGrowsPerSixtiethOfASecond) {
    EXPECT_FLOAT_EQ(ZrlGravityable::FrameSteps(1.f / 60.f), 1.f);
    EXPECT_FLOAT_EQ(ZrlGravityable::FrameSteps(1.f / 120.f), 0.5f);
    EXPECT_FLOAT_EQ(ZrlGravityable::FrameSteps(1.f / 30.f), 2.f);
}

}  // namespace

struct SaveMidFallCase {
    const char* name;
    Vector2 dropAt;  // the toy's centre when let go
    int framesBeforeSave;
    Vector2 restsAt;  // where it comes to rest when left alone (whole units)
};

struct SaveMidFallTest : GroundRoom, ::testing::WithParamInterface<SaveMidFallCase> {};

// Saved while still falling, bouncing or sliding back onto the screen: the save holds where it
// comes to rest, not where it hung in the air, and the fall is over.
TEST_P(SaveMidFallTest, SaveKeepsWhereItComesToRest) {
    const SaveMidFallCase c = GetParam();
    Run([this](SceneObject* main) {
        BuildFloor(main);
        AddToy(main, "Toy", {-200.f, 0.f}, true);
    });
    Carry("Toy", c.dropAt);
    t.Step(c.framesBeforeSave);
    ASSERT_TRUE(Gravity("Toy")->ShouldFall());
    t.Controller()->Save();
    EXPECT_FALSE(Ground()->IsFalling(Gravity("Toy")));
    const SaveObjectData* saved = t.Persister()->GetObjectData("Toy").get();
    ASSERT_NE(saved, nullptr);
    int x = 0, y = 0;
    EXPECT_TRUE(saved->TryGetInt("x", x));
    EXPECT_TRUE(saved->TryGetInt("y", y));
    EXPECT_NEAR(static_cast<float>(x), c.restsAt.x, 3.f);  // the slide back ends within its last step
    EXPECT_NEAR(static_cast<float>(y), c.restsAt.y, 1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Ground, SaveMidFallTest,
    ::testing::Values(
        SaveMidFallCase{"Falling", {-200.f, kFloorTop + 50.f + FallAfter(16)}, 3, {-200.f, kFloorTop + 50.f}},
        SaveMidFallCase{"Bouncing", {-200.f, kFloorTop + 50.f + FallAfter(20)}, 22, {-200.f, kFloorTop + 50.f}},
        SaveMidFallCase{"SlidingBack", {-640.f, kFloorTop + 50.f + FallAfter(2)}, 3, {-587.f, kFloorTop + 50.f}}),
    [](const auto& row) { return std::string(row.param.name); });
