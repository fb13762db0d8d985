// The scrolling strip of toys: swiping a toy scrolls the strip while it still belongs to it.
#include "zarlo/components/ZrlScrollable.h"

#include "EventRoom.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

struct ScrollableTest : EventTesting::EventRoom {
    // A 600-wide strip object at the centre with two toy objects; it scrolls along x in -400..400.
    void OpenStrip() {
        Open([](SceneObject* main) {
            SceneObject* strip = Testing::AddRoomObject(main, "Strip", {0.f, 0.f}, {600.f, 120.f});
            auto* s = strip->AddComponent<ZrlScrollable>();
            s->m_limit = {-400.f, 400.f};
            Testing::AddRoomObject(strip, "Ball", {-100.f, 0.f}, {80.f, 80.f});
            Testing::AddRoomObject(strip, "Kite", {100.f, 0.f}, {80.f, 80.f});
        });
    }
    // Swipes the toy 100 pixels to the right and lets the strip come to rest; returns how far
    // the strip moved.
    float SwipeToy(const std::string& path) {
        const float before = Pos("Strip").x;
        const Vector2 at = t.Find(path)->GetRect()->WorldPosition();
        t.Drag(at, at + Vector2{100.f, 0.f}, 10);
        t.StepSeconds(2.f);
        return Pos("Strip").x - before;
    }
};

TEST_F(ScrollableTest, ToyTakenOutOfTheStripNoLongerScrollsItAndDoesAgainWhenPutBack) {
    OpenStrip();
    const auto& cells = Comp<ZrlScrollable>("Strip")->Cells();
    ASSERT_EQ(cells.size(), 2u);  // the strip's own object is no cell of its own
    EXPECT_GT(SwipeToy("Strip/Kite"), 60.f);

    ZrlObject* kite = Obj("Strip/Kite");
    kite->SetParent(nullptr);  // dragged out onto the floor
    t.Step();
    EXPECT_FALSE(cells[1]->IsListening());
    EXPECT_TRUE(cells[0]->IsListening());
    EXPECT_LT(std::abs(SwipeToy("Strip/Kite")), 5.f);  // what is left of the earlier glide

    kite->SetParent(Obj("Strip"));  // put back
    t.Step();
    EXPECT_TRUE(cells[1]->IsListening());
    EXPECT_GT(SwipeToy("Strip/Kite"), 60.f);
}

TEST_F(ScrollableTest, ToyTakenOutInTheMiddleOfASwipeLeavesTheStripFreeToGlide) {
    OpenStrip();
    const Vector2 at = t.Find("Strip/Ball")->GetRect()->WorldPosition();
    t.Drag(at, at + Vector2{150.f, 0.f}, 10, false);  // the finger stays down
    Obj("Strip/Ball")->SetParent(nullptr);
    t.Step(2);
    const float x = Pos("Strip").x;
    t.StepSeconds(0.5f);
    EXPECT_NE(Pos("Strip").x, x);  // gliding on, not waiting for the end of the swipe
    t.Release(at + Vector2{150.f, 0.f});
}

}  // namespace
