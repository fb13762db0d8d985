// Splash drops: burst up from the centre and live exactly one second.
#include "zarlo/components/particles/ZrlSplash.h"

#include "zarlo/components/particles/ParticleRoom.h"

using namespace Brisolen::Zarlo;
using Testing::ParticleRoom;
using Testing::ParticleType;

TEST(Splash, DropsRiseFromTheCentreAndLiveExactlyOneSecond) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Splash, 30));
    // One second is 60 frames, with one frame of leeway either way.
    for (int frames : room.LifeFrames(5.f)) EXPECT_NEAR(frames, 60, 1);
    room.Send("ev_start");
    ZrlParticle* p = room.Particles()[0];
    // Read before any step: the start itself puts the drop in the centre, where it waits out its
    // delay.
    EXPECT_EQ(ParticleRoom::Pos(p), Platform::Vector2(0.f, 0.f));
    ASSERT_TRUE(room.StepUntil([&] { return p->IsPlaying(); }, 4.f));
    // One more frame, so that the drop has surely moved since it began to play.
    room.t.Step();
    EXPECT_GT(ParticleRoom::Pos(p).y, 0.f);
}
