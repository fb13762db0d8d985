// Painting with a dragged crayon on sheets of paper, and stamping by taps; both kept across
// visits.
#include "zarlo/controllers/ZrlDrawingController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "zarlo/components/DragRoom.h"
#include "zarlo/components/ZrlCanvas.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/components/ZrlDrawer.h"
#include "zarlo/components/ZrlRenderer.h"

using namespace Brisolen::Zarlo;
using DragTesting::DragRoom;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::AddPlainElement;
using Testing::AddRoomObject;

namespace {

struct Sheet {
    const char* name;
    Vector2 pos;
    int dots;
    bool recycle;
};

// A sheet of paper: a canvas over its own rect with dots of 8 x 8 that do not catch touches.
void AddPaper(SceneObject* main, const Sheet& s) {
    SceneObject* paper = AddRoomObject(main, s.name, s.pos, {400.f, 300.f}, true);
    paper->GetComponent<Platform::Image>()->SetCatchesTouches(false);
    SceneObject* dot = AddPlainElement(paper, "Dot", {0.f, 0.f}, {4.f, 4.f});
    dot->AddComponent<Platform::Image>()->SetCatchesTouches(false);
    auto* canvas = paper->AddComponent<ZrlCanvas>();
    canvas->m_canvasArea = paper->GetRect();
    canvas->m_reference = dot->GetComponent<Platform::Image>();
    canvas->m_size = {8.f, 8.f};
    canvas->m_maxCapacity = s.dots;
    canvas->m_isRecycleable = s.recycle;
}

const Platform::Color kRed{1.f, 0.f, 0.f, 1.f};

struct Playroom : DragRoom {
    void Open(std::vector<Sheet> sheets) {
        t.AddRoom("hall", [](SceneObject*) {});
        Run([sheets](SceneObject* main) {
            AddRoomObject(main, "Ear", {-630.f, -350.f}, {1.f, 1.f})->AddComponent<Testing::HearingProbe>();
            for (const Sheet& s : sheets) AddPaper(main, s);
            SceneObject* crayon = AddRoomObject(main, "Crayon", {-500.f, -250.f}, {40.f, 80.f});
            crayon->AddComponent<ZrlDraggable>();
            SceneObject* tip = AddPlainElement(crayon, "Tip", {0.f, -40.f}, {10.f, 10.f});
            auto* drawer = crayon->AddComponent<ZrlDrawer>();
            drawer->m_drawArea = tip->GetRect();
            drawer->m_color = kRed;
            SceneObject* stamp = AddRoomObject(main, "Stamp", {400.f, 250.f}, {300.f, 150.f}, true);
            SceneObject* star = AddPlainElement(stamp, "Star", {0.f, 0.f}, {30.f, 30.f});
            star->AddComponent<Platform::Image>()->SetCatchesTouches(false);
            auto* renderer = stamp->AddComponent<ZrlRenderer>();
            renderer->m_reference = star->GetComponent<Platform::Image>();
            renderer->m_parentArea = stamp->GetRect();
            renderer->m_hasRenderedEv = true;
            renderer->m_onRenderedEv = BaseSenderEv("stamp", "ev_stamped");
        });
    }
    ZrlCanvas* Canvas(const std::string& path) const { return Comp<ZrlCanvas>(path); }
    int ShownDots(const std::string& path) const {
        const auto& dots = Canvas(path)->Dots();
        return static_cast<int>(std::count_if(dots.begin(), dots.end(), [](auto* d) { return d->Owner()->Active(); }));
    }
    Vector2 DotAt(const std::string& path, int i) const {
        return Canvas(path)->Dots()[static_cast<std::size_t>(i)]->Owner()->GetRect()->WorldPosition();
    }
    Vector2 TipOnScreen() const { return t.Find("Crayon/Tip")->GetRect()->WorldPosition(); }
    // Takes the crayon and brings its tip to the screen point p.
    void TakeCrayonTo(Vector2 p) {
        Grab(Screen("Crayon"));
        MoveBy(p - TipOnScreen());
    }
};

// Screen point of canvas point (x, y): the canvas is the screen's size, centred.
Vector2 At(float x, float y) { return {640.f + x, 360.f + y}; }

TEST_F(Playroom, CrayonHeldStillLeavesOneDot) {
    Open({{"Paper", {0.f, 0.f}, 20, false}});
    TakeCrayonTo(At(50.f, 30.f));
    t.Step(20);
    EXPECT_EQ(ShownDots("Paper"), 1);
    EXPECT_EQ(DotAt("Paper", 0), At(50.f, 30.f));
    EXPECT_EQ(Canvas("Paper")->Dots()[0]->GetColor(), kRed);
    EXPECT_EQ(Canvas("Paper")->Dots()[0]->Owner()->GetRect()->RectSize(), (Vector2{8.f, 8.f}));
    Release();
    t.Step(5);  // no drawer once the drag has ended
    EXPECT_EQ(ShownDots("Paper"), 1);
}

struct PoolCase {
    const char* name;
    bool recycle;
};

struct DotPoolTest : Playroom, ::testing::WithParamInterface<PoolCase> {};

// 100 dots and a stroke of 104 points: a plain canvas keeps moving its last dot to the newest
// point, so the line's end follows the crayon; a recyclable one starts again from its first.
TEST_P(DotPoolTest, UsedUpPoolMovesTheLastDotOrStartsAgain) {
    const bool recycle = GetParam().recycle;
    Open({{"Paper", {0.f, 0.f}, 100, recycle}});
    TakeCrayonTo(At(-150.f, -100.f));
    for (int i = 1; i < 104; ++i) MoveBy({2.f, 1.f});
    EXPECT_EQ(ShownDots("Paper"), 100);
    const Vector2 last = At(-150.f + 2.f * 103.f, -100.f + 103.f);
    if (recycle) {
        EXPECT_EQ(DotAt("Paper", 3), last);                     // point 104 took dot 3
        EXPECT_EQ(DotAt("Paper", 4), At(-150.f + 8.f, -96.f));  // dot 4 still holds point 5
        EXPECT_EQ(DotAt("Paper", 99), At(-150.f + 198.f, -1.f));
    } else {
        EXPECT_EQ(DotAt("Paper", 99), last);
        EXPECT_EQ(DotAt("Paper", 98), At(-150.f + 196.f, -2.f));  // the rest stays
        EXPECT_EQ(DotAt("Paper", 0), At(-150.f, -100.f));
    }
}

INSTANTIATE_TEST_SUITE_P(Draw, DotPoolTest, ::testing::Values(PoolCase{"Plain", false}, PoolCase{"Recyclable", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Playroom, OverlappingSheetsAreBothPainted) {
    Open({{"Left", {-100.f, 0.f}, 20, false}, {"Right", {100.f, 0.f}, 20, false}});
    TakeCrayonTo(At(-250.f, 0.f));  // the left sheet only
    MoveBy({250.f, 0.f});           // where both lie
    MoveBy({250.f, 0.f});           // the right sheet only
    EXPECT_EQ(ShownDots("Left"), 2);
    EXPECT_EQ(ShownDots("Right"), 2);
    EXPECT_EQ(DotAt("Left", 1), At(0.f, 0.f));
    EXPECT_EQ(DotAt("Right", 0), At(0.f, 0.f));
}

struct ScreenCase {
    const char* name;
    int width, height;  // the screen; the canvas is 1920 x 1080 units, matched by width
};

struct PaperEdgeTest : Playroom, ::testing::WithParamInterface<ScreenCase> {};

// The crayon paints where the child sees it touch the paper, whatever the screen's size:
// just inside an edge paints, just outside (the table) does not.
TEST_P(PaperEdgeTest, PaintsOnlyWhereTheTipTouchesThePaper) {
    const ScreenCase c = GetParam();
    t.World().SetScreenSize(c.width, c.height);
    t.referenceResolution = {1920.f, 1080.f};
    Open({{"Paper", {0.f, 0.f}, 20, false}});  // 400 x 300 units at the centre
    const Vector2 centre{static_cast<float>(c.width) / 2.f, static_cast<float>(c.height) / 2.f};
    const float f = static_cast<float>(c.width) / 1920.f;  // pixels per canvas unit
    const auto on = [&](float x, float y) { return centre + Vector2{x, y} * f; };
    TakeCrayonTo(on(0.f, -186.f));  // 36 units below the paper
    EXPECT_EQ(ShownDots("Paper"), 0);
    MoveBy(on(0.f, -140.f) - on(0.f, -186.f));
    EXPECT_EQ(ShownDots("Paper"), 1);
    MoveBy(on(225.f, 0.f) - on(0.f, -140.f));  // 25 units right of it
    EXPECT_EQ(ShownDots("Paper"), 1);
    MoveBy(on(180.f, 0.f) - on(225.f, 0.f));
    EXPECT_EQ(ShownDots("Paper"), 2);
    Release();
}

INSTANTIATE_TEST_SUITE_P(Draw, PaperEdgeTest,
                         ::testing::Values(ScreenCase{"Window", 1280, 720}, ScreenCase{"Reference", 1920, 1080},
                                           ScreenCase{"Large", 3840, 2160}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Playroom, StampLandsAtTheTappedPoint) {
    Open({});
    t.Tap(At(450.f, 280.f));
    t.Tap(At(350.f, 220.f));
    const auto& stamps = Comp<ZrlRenderer>("Stamp")->Stamps();
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[0]->Name(), "renderer");
    EXPECT_TRUE(stamps[0]->Active());
    EXPECT_EQ(stamps[0]->GetRect()->ParentRect(), t.Find("Stamp")->GetRect());
    EXPECT_EQ(stamps[0]->GetRect()->WorldPosition(), At(450.f, 280.f));
    EXPECT_EQ(stamps[1]->GetRect()->WorldPosition(), At(350.f, 220.f));
    EXPECT_FALSE(t.Find("Stamp/Star")->Active());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Ear:ev_stamped:Global"), 2);
}

// Stamps are capped: past m_maxStamps each new stamp takes the oldest one's picture, and only
// the kept ones are saved, so they do not add up across visits.
TEST_F(Playroom, StampsPastTheCapReplaceTheOldest) {
    Open({});
    Comp<ZrlRenderer>("Stamp")->m_maxStamps = 3;
    for (int i = 0; i < 5; ++i) t.Tap(At(300.f + 40.f * static_cast<float>(i), 250.f));
    const auto positions = [this] {
        std::vector<float> xs;
        for (const SceneObject* s : Comp<ZrlRenderer>("Stamp")->Stamps()) xs.push_back(s->GetRect()->WorldPosition().x);
        return xs;
    };
    const std::vector<float> newest{At(380.f, 0.f).x, At(420.f, 0.f).x, At(460.f, 0.f).x};
    EXPECT_EQ(positions(), newest);
    t.LeaveAndComeBack("hall");
    EXPECT_EQ(positions(), newest);
}

// What the child made is there again on the next visit: the painting (and the crayon goes
// on with the next dot), and the stamps.
TEST_F(Playroom, PaintingAndStampsComeBack) {
    Open({{"Paper", {0.f, 0.f}, 20, false}});
    TakeCrayonTo(At(-100.f, 50.f));
    MoveBy({30.f, 0.f});
    MoveBy({30.f, -20.f});
    Release();
    t.Tap(At(450.f, 280.f));
    t.LeaveAndComeBack("hall");
    ASSERT_EQ(ShownDots("Paper"), 3);
    EXPECT_EQ(DotAt("Paper", 0), At(-100.f, 50.f));
    EXPECT_EQ(DotAt("Paper", 2), At(-40.f, 30.f));
    EXPECT_EQ(Canvas("Paper")->Dots()[2]->GetColor(), kRed);
    EXPECT_EQ(Canvas("Paper")->CurrentIndex(), 3);
    const auto& stamps = Comp<ZrlRenderer>("Stamp")->Stamps();
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps[0]->GetRect()->WorldPosition(), At(450.f, 280.f));
    TakeCrayonTo(At(100.f, 100.f));
    EXPECT_EQ(ShownDots("Paper"), 4);
}

}  // namespace
