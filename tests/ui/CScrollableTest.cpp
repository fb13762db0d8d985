#include "ui/CScrollable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "support/TestWorld.h"
#include "ui/CGestureHandler.h"

using Brisolen::UI::CGestureHandler;
using Brisolen::UI::CScrollable;
using Brisolen::UI::SwipeEventData;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::TestWorld;

namespace {

// Plays the part of a scrolling component: forwards its handler's drags to the scroller and
// advances the scroller once a frame.
class ScrollOwner final : public Platform::Component {
    BRISOLEN_COMPONENT(ScrollOwner)
public:
    int axis = 0;
    Vector2 limit{-5000.f, 5000.f};
    std::unique_ptr<CGestureHandler> handler;
    std::unique_ptr<CScrollable> scrollable;

    void Start() override {
        scrollable = std::make_unique<CScrollable>(GetRect(), axis, limit);
        handler = std::make_unique<CGestureHandler>(Owner());
        handler->SetDraggable();
        handler->OnStartSwipeListeners.Add([this](const SwipeEventData&) { scrollable->OnBeginScroll(); });
        handler->OnSwipingListeners.Add([this](const SwipeEventData& ev) { scrollable->OnScroll(ev.Delta); });
        handler->OnEndSwipeListeners.Add([this](const SwipeEventData&) { scrollable->OnEndScroll(); });
    }
    void Update(float dt) override {
        scrollable->UpdateScroll(dt);
        handler->UpdateHandler(dt);
    }
    bool WantsUpdate() const override { return true; }
};

struct ScrollFixture : ::testing::Test {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    SceneObject* strip = nullptr;
    ScrollOwner* owner = nullptr;
    const Vector2 c{640, 360};

    void MakeStrip(int axis, Vector2 limit) {
        strip = t.MakeObject("strip", canvas, {0, 0}, {400, 400});
        strip->AddComponent<Platform::Image>();
        owner = strip->AddComponent<ScrollOwner>();
        owner->axis = axis;
        owner->limit = limit;
        t.Step();
    }
    float X() const { return strip->GetRect()->AnchoredPosition().x; }
    // 5 pixels a frame at 60 frames a second is 300 pixels (here: units) a second.
    Vector2 FlingRight(int frames, bool release = true) {
        const Vector2 end{c.x + 5.f * static_cast<float>(frames), c.y};
        t.Drag(c, end, frames, release);
        return end;
    }
};

}  // namespace

TEST_F(ScrollFixture, GlideFromThreeHundredUnitsPerSecondDecaysAndStops) {
    MakeStrip(0, {-5000, 5000});
    const Vector2 end = FlingRight(200, false);
    EXPECT_NEAR(owner->scrollable->Velocity().x, 300.f, 1.f);  // smoothed towards the finger's speed

    // The release frame already glides; follow the speed frame by frame.
    std::vector<float> speeds;
    float prev = X();
    t.Release(end);
    int frames = 1;
    speeds.push_back((X() - prev) * 60.f);
    prev = X();
    while (owner->scrollable->Velocity().x != 0.f && frames < 1000) {
        t.Step();
        ++frames;
        speeds.push_back((X() - prev) * 60.f);
        prev = X();
    }
    // 300 x 0.135^t falls below 1 after ln(300) / ln(1 / 0.135) = 2.85 s.
    EXPECT_NEAR(static_cast<float>(frames) / 60.f, 2.85f, 0.05f);
    ASSERT_GT(speeds.size(), 61u);
    EXPECT_NEAR(speeds[60] / speeds[0], 0.135f, 0.002f);  // one second of gliding keeps 13.5%
    EXPECT_EQ(speeds.back(), 0.f);                        // the last frame only clamps
    const float stopped = X();
    t.Step(30);
    EXPECT_EQ(X(), stopped);
    EXPECT_EQ(strip->GetRect()->AnchoredPosition().y, 0.f);
}

TEST_F(ScrollFixture, GlideNeverPassesTheLimit) {
    MakeStrip(0, {-5000, 600});
    FlingRight(100);
    ASSERT_LT(X(), 550.f);
    ASSERT_GT(owner->scrollable->Velocity().x, 250.f);  // enough to glide more than 100 further
    for (int i = 0; i < 240; ++i) {
        t.Step();
        ASSERT_LE(X(), 600.f) << "frame " << i;
    }
    EXPECT_EQ(X(), 600.f);
}

TEST_F(ScrollFixture, ScrollingStopsExactlyAtTheLimitsInCanvasUnits) {
    // Canvas factor 2: a pixel of finger movement is half a unit.
    canvas->GetComponent<Platform::CanvasScaler>()->referenceResolution = {640, 360};
    MakeStrip(1, {-100, 100});
    t.Drag(c, {c.x, c.y + 12}, 1, false);  // the drag starts at 12 pixels
    t.Move({c.x, c.y + 72});               // past the threshold: 72 pixels from the press, 36 units
    EXPECT_EQ(strip->GetRect()->AnchoredPosition(), (Vector2{0, 36}));
    t.Move({c.x + 50, c.y + 372});  // 300 pixels up (and some sideways): past the limit
    EXPECT_EQ(strip->GetRect()->AnchoredPosition(), (Vector2{0, 100}));
    t.Move({c.x, c.y - 400});
    EXPECT_EQ(strip->GetRect()->AnchoredPosition(), (Vector2{0, -100}));
    t.Release({c.x, c.y - 400});
}

TEST_F(ScrollFixture, AnAxisOtherThanXOrYIsReportedOnceAndNothingMoves) {
    MakeStrip(2, {-100, 100});
    FlingRight(20);
    t.Step(10);
    EXPECT_EQ(strip->GetRect()->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(t.Log().Errors().size(), 1u);
    EXPECT_TRUE(t.Log().Contains("/Canvas/strip: CScrollable.axis: 2 is neither 0 (x) nor 1 (y)"));
}
