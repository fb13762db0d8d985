// Dust motes: a life of whole seconds, and a sinking speed that changes per 1/60 s of time.
#include "zarlo/components/particles/ZrlDust.h"

#include <cmath>
#include <set>

#include "zarlo/components/particles/ParticleRoom.h"

using namespace Brisolen::Zarlo;
using Testing::ParticleRoom;
using Testing::ParticleType;

// Forty motes are enough for each of the three lifetimes to turn up, which the set collects as
// whole seconds. A negative frame count stops the test before it can be rounded.
TEST(Dust, LivesOneTwoOrThreeWholeSeconds) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Dust, 40));
    std::set<int> seconds;
    for (int frames : room.LifeFrames(5.f)) {
        ASSERT_GE(frames, 0);
        // Rounds to the nearest second: 119 frames give 149 / 60 = 2, one frame off 120, which
        // passes; 100 frames also give 2 but are 20 off and fail.
        const int whole = (frames + 30) / 60;
        EXPECT_LE(std::abs(frames - whole * 60), 1) << frames << " frames";
        seconds.insert(whole);
    }
    EXPECT_TRUE(seconds.count(1) && seconds.count(2) && seconds.count(3)) << seconds.size();
}

TEST(Dust, ItsSpeedStepIsAppliedPerSixtiethOfASecond) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Dust, 1, [](ParticleRoom::Controller& c) { c.m_showDelay = {1, 1}; }));
    room.Send("ev_start");
    room.t.Step(2);
    ZrlParticle* p = room.Particles()[0];
    ASSERT_TRUE(p->IsPlaying());
    float before = p->SpeedY();
    p->UpdateMove(1.f / 60.f);
    const float atSixty = p->SpeedY() - before;
    EXPECT_EQ(atSixty, std::round(atSixty)) << "whole steps at 60 frames a second";
    EXPECT_GE(atSixty, 2.f);
    EXPECT_LT(atSixty, 8.f);
    before = p->SpeedY();
    // UpdateMove is called directly, so the test picks the time step. 1/30 s is two sixtieths: a
    // mote whose step was 5 must now gain 10.
    p->UpdateMove(1.f / 30.f);
    EXPECT_FLOAT_EQ(p->SpeedY() - before, 2.f * atSixty);
}
