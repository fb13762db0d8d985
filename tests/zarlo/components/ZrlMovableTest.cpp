// The toy train: children follow the path from the point nearest to where they stand.
#include "zarlo/components/ZrlMovable.h"

#include "EventRoom.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

struct MovableTest : EventTesting::EventRoom {
    // Path (-300, 0), (0, 0), (300, 0) at one segment a second; the train starts at x = -290.
    void OpenTrack(bool loop, int points = 3) {
        Open([=, this](SceneObject* main) {
            std::vector<Platform::ElementRect*> refs;
            for (int i = 0; i < points; ++i)
                refs.push_back(t.MakeObject("Point" + std::to_string(i), main,
                                            {-300.f + 300.f * static_cast<float>(i), 0.f}, {4.f, 4.f})
                                   ->GetRect());
            SceneObject* track = Testing::AddRoomObject(main, "Track", {0.f, 0.f}, {700.f, 100.f});
            auto* move = track->AddComponent<ZrlMovable>();
            move->m_pointReferences = refs;
            move->m_speed = 1.f;
            move->m_shouldLoop = loop;
            t.MakeObject("Train", track, {-290.f, 0.f}, {40.f, 20.f});
        });
    }
};

TEST_F(MovableTest, ChildrenFollowThePathFromTheNearestPointAndStopAtItsEnd) {
    OpenTrack(false);
    const float start = Pos("Track/Train").x;
    EXPECT_NEAR(start, -290.f, 10.f);  // the room's first frames have begun the walk
    t.StepSeconds(0.5f);
    EXPECT_NEAR(Pos("Track/Train").x, start + 150.f, 6.f);

    t.MakeObject("Wagon", t.Find("Track"), {250.f, 30.f}, {40.f, 20.f});  // dropped near the end
    t.Step();  // the units are made again: nothing moves in that frame
    EXPECT_EQ(Pos("Track/Wagon"), (Vector2{250.f, 30.f}));
    t.Step();
    EXPECT_NEAR(Pos("Track/Wagon").x, 252.f + 5.f, 1.f);  // |(250, 30)| = 252 along the segment from (0, 0)
    EXPECT_FLOAT_EQ(Pos("Track/Wagon").y, 0.f);           // on the path
    t.StepSeconds(1.f);
    EXPECT_EQ(Pos("Track/Wagon"), (Vector2{300.f, 0.f}));  // no loop: it stays at the end
}

TEST_F(MovableTest, LoopingChildStartsAgainFromTheFirstPoint) {
    OpenTrack(true);
    t.StepSeconds(2.2f);  // both segments walked, then round again
    EXPECT_LT(Pos("Track/Train").x, -100.f);
}

TEST_F(MovableTest, PathOfOnePointIsReportedAndNothingMoves) {
    OpenTrack(false, 1);
    EXPECT_EQ(
        t.Log().Count("Track: ZrlMovable.m_pointReferences: a path needs at least two points, it has 1; nothing moves"),
        1u);
    t.StepSeconds(0.5f);
    EXPECT_EQ(Pos("Track/Train"), (Vector2{-290.f, 0.f}));
}

}  // namespace
