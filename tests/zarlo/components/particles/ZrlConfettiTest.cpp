// Confetti: falls from above the area, drifts between sideways targets, fades out below it.
#include "zarlo/components/particles/ZrlConfetti.h"

#include <cmath>

#include "zarlo/components/particles/ParticleRoom.h"

using namespace Brisolen::Zarlo;
using Testing::ParticleRoom;
using Testing::ParticleType;

TEST(Confetti, AtItsSidewaysTargetMidStepItIsPlacedOnItAndTurns) {
    ParticleRoom room;
    // 2,000 units a second: a target 300 to 600 away is reached within a few frames.
    ASSERT_TRUE(room.Open(ParticleType::Confetti, 10, [](ParticleRoom::Controller& c) {
        c.m_speedXRange = {2000, 2001};
    }));
    room.Send("ev_start");
    room.t.Step(2);
    int turns = 0;
    for (int frame = 0; frame < 60; ++frame) {
        std::vector<float> targets, xs;
        for (ZrlParticle* p : room.Particles()) {
            targets.push_back(static_cast<ZrlConfetti*>(p)->TargetX());
            xs.push_back(ParticleRoom::Pos(p).x);
        }
        room.t.Step();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            auto* p = static_cast<ZrlConfetti*>(room.Particles()[i]);
            if (!p->IsPlaying()) continue;
            const float x = ParticleRoom::Pos(p).x;
            if (p->TargetX() != targets[i]) {
                ++turns;
                EXPECT_EQ(x, targets[i]) << "placed exactly on the target it reached";
                const float away = std::fabs(p->TargetX() - x);
                EXPECT_GE(away, 300.f);
                EXPECT_LT(away, 600.f);
            } else {
                // Never past the target in the direction of motion.
                EXPECT_LE((x - xs[i]) * (x - targets[i]), 0.f);
            }
        }
    }
    EXPECT_GT(turns, 10);
}

TEST(Confetti, FallsFromAboveTheAreaAndFadesOutOnceBelowIt) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Confetti, 10));
    room.Send("ev_start");
    room.t.Step(2);  // the delay is a hundredth of a second
    for (ZrlParticle* p : room.Particles()) {
        ASSERT_TRUE(p->IsPlaying());
        EXPECT_EQ(p->Alpha(), 1.f) << "no fade in";
        EXPECT_GT(ParticleRoom::Pos(p).y,
                  150.f + 30.f - 2 * 400.f / 60.f);  // from above the top edge, two frames of fall
        EXPECT_LE(std::fabs(ParticleRoom::Pos(p).x), 200.f + 2.f);
    }
    ZrlParticle* first = room.Particles()[0];
    ASSERT_TRUE(room.StepUntil([&] { return first->IsHiding(); }, 10.f));
    EXPECT_LT(ParticleRoom::Pos(first).y, -150.f - 30.f);
    EXPECT_GT(first->Alpha(), 0.9f);  // it fades at 1 a second
}
