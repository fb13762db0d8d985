// The finger-painting canvas: dots from a fixed stock, placed only inside the area, kept for
// the next visit.
#include "home/DrawCanvas.h"

#include "HomeRoom.h"
#include "platform/Graphic.h"

using namespace Tanglepod::Nestwick;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

// The tests paint on a small canvas and compare the positions of the dots still shown. OpenCanvas
// builds the sheet and the reference dot; points then arrive either straight through Draw or by a
// drag across the screen. Shown reads the result back from the stock, so hidden dots drop out of
// each comparison. Every test has to call OpenCanvas first, because Canvas and Centre look the
// sheet up in the opened room.
struct CanvasTest : HomeTesting::HomeRoom {
    // A 200 x 200 canvas at the room's centre with a stock of three dots, not recycling.
    void OpenCanvas() {
        Open([](SceneObject* main) {
            SceneObject* sheet = Testing::AddRoomObject(main, "Sheet", {0.f, 0.f}, {200.f, 200.f}, true);
            SceneObject* dot = Testing::AddRoomObject(main, "Dot", {300.f, 0.f}, {4.f, 4.f});
            auto* canvas = sheet->AddComponent<DrawCanvas>();
            canvas->m_canvasArea = sheet->GetRect();
            canvas->m_reference = dot->GetComponent<Platform::Image>();
            canvas->m_size = {12.f, 12.f};
            canvas->m_maxCapacity = 3;
        });
    }
    DrawCanvas* Canvas() const { return Comp<DrawCanvas>("Sheet"); }
    Vector2 Centre() const { return Testing::TestWorld::ScreenPointOf(t.Find("Sheet")->GetRect()); }
    // Local positions of the shown dots, in stock order.
    std::vector<Vector2> Shown() const {
        std::vector<Vector2> out;
        for (Platform::Image* d : Canvas()->Dots())
            if (d->Owner()->Active()) out.push_back(d->Owner()->GetRect()->AnchoredPosition());
        return out;
    }
};

TEST_F(CanvasTest, StockIsMadeOnceHiddenUnderTheArea) {
    OpenCanvas();
    ASSERT_EQ(Canvas()->Dots().size(), 3u);
    for (Platform::Image* d : Canvas()->Dots()) {
        EXPECT_EQ(d->Owner()->Parent(), t.Find("Sheet"));
        EXPECT_EQ(d->Owner()->Name(), "Dot");
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CanvasTest, ThreeDotCanvasKeepsMovingItsThirdDotAndIgnoresPointsOutside) {
    OpenCanvas();
    const Vector2 c = Centre();
    // The sheet is 200 wide, so its edge lies 100 from the centre and 101 is the first whole step
    // beyond it.
    Canvas()->Draw({c.x + 101.f, c.y, 0.f});  // just outside
    EXPECT_EQ(Canvas()->CurrentIndex(), 0);
    // Offsets -100 and 0 use up dots 0 and 1, 50 takes dot 2, and 100 moves dot 2 again, which is
    // why 50 is missing from the expected list.
    for (float dx : {-100.f, 0.f, 50.f, 100.f}) Canvas()->Draw({c.x + dx, c.y - 100.f, 0.f});  // edges included
    EXPECT_EQ(Shown(), (std::vector<Vector2>{{-100.f, -100.f}, {0.f, -100.f}, {100.f, -100.f}}));
    EXPECT_EQ(Canvas()->Dots()[2]->Owner()->GetRect()->RectSize(), (Vector2{12.f, 12.f}));
}

TEST_F(CanvasTest, PaintingFromASwipeComesBackOnTheNextVisit) {
    OpenCanvas();
    const Vector2 c = Centre();
    t.Drag({c.x - 60.f, c.y}, {c.x + 60.f, c.y}, 6);
    const std::vector<Vector2> painted = Shown();
    // Without this check, two empty lists would compare equal after the revisit.
    ASSERT_FALSE(painted.empty());
    Revisit();
    EXPECT_EQ(Shown(), painted);
    EXPECT_EQ(Canvas()->Dots().size(), 3u);
}

TEST_F(CanvasTest, SwipeOutsideTheAreaPlacesNothing) {
    OpenCanvas();
    const Vector2 c = Centre();
    t.Drag({c.x + 150.f, c.y + 150.f}, {c.x + 250.f, c.y + 150.f}, 6);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Canvas()->CurrentIndex(), 0);
}

}  // namespace
