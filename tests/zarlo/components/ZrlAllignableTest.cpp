// The shelf that tidies itself: spacing from the children at start, re-centring whenever one
// is put on or taken off.
#include "zarlo/components/ZrlAllignable.h"

#include "EventRoom.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

struct ShelfTest : EventTesting::EventRoom {
    // A 300-wide shelf with two 50-wide, 40-high cups: spacing (300 - 100) / 2 = 100.
    void OpenShelf() {
        Open([this](SceneObject* main) {
            SceneObject* shelf = Testing::AddRoomObject(main, "Shelf", {0.f, 0.f}, {300.f, 20.f});
            shelf->AddComponent<ZrlAllignable>();
            t.MakeObject("Blue", shelf, {100.f, 0.f}, {50.f, 40.f});
            t.MakeObject("Red", shelf, {-100.f, 0.f}, {50.f, 40.f});
            Testing::AddRoomObject(main, "Empty", {0.f, -200.f})->AddComponent<ZrlAllignable>();
        });
    }
    float X(const std::string& cup) const { return Pos("Shelf/" + cup).x; }
};

TEST_F(ShelfTest, ThirdCupBetweenTheOthersGlidesIntoACentredRowAndTakingOneReCentres) {
    OpenShelf();
    EXPECT_FLOAT_EQ(Comp<ZrlAllignable>("Shelf")->Spacing(), 100.f);
    EXPECT_EQ(t.Log().Count("Empty: ZrlAllignable: the row has no children at start"), 1u);
    t.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(X("Red"), -75.f);
    EXPECT_FLOAT_EQ(X("Blue"), 75.f);
    EXPECT_FLOAT_EQ(Pos("Shelf/Blue").y, 20.f);

    t.MakeObject("Green", t.Find("Shelf"), {10.f, 30.f}, {50.f, 40.f});
    t.Step();  // the new row is made; nobody moves yet
    EXPECT_FLOAT_EQ(X("Green"), 10.f);
    t.StepSeconds(0.05f);
    EXPECT_GT(X("Red"), -150.f);
    EXPECT_LT(X("Red"), -75.f);
    t.StepSeconds(0.06f);  // 0.1 s have passed
    EXPECT_FLOAT_EQ(X("Red"), -150.f);
    EXPECT_FLOAT_EQ(X("Green"), 0.f);
    EXPECT_FLOAT_EQ(X("Blue"), 150.f);

    t.Find("Shelf/Green")->GetRect()->SetAnchoredPosition({400.f, 400.f});  // other code moves it
    t.Step();
    EXPECT_EQ(Pos("Shelf/Green"), (Vector2{0.f, 20.f}));

    t.World().DestroyImmediate(t.Find("Shelf/Red"));  // taken away
    t.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(X("Green"), -75.f);
    EXPECT_FLOAT_EQ(X("Blue"), 75.f);
}
}  // namespace
