// Fireflies: wander, flicker between dim and bright, and fade out after 8 to 12 seconds.
#include "zarlo/components/particles/ZrlFireFlies.h"

#include "zarlo/components/particles/ParticleRoom.h"

using namespace Brisolen::Zarlo;
using Testing::ParticleRoom;
using Testing::ParticleType;

TEST(FireFlies, FlickerWhileTheyWanderAndFadeOutAfterTheirTime) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::FireFlies, 6));
    room.Send("ev_start");
    const auto& ps = room.Particles();
    std::vector<int> shown(ps.size(), -1), life(ps.size(), -1), toggles(ps.size(), 0);
    // Starts as bright, so a fly that first shows up dim already counts one toggle.
    std::vector<bool> bright(ps.size(), true);
    std::vector<Platform::Vector2> start(ps.size());
    // Normally ends with the controller's done log; 18 s is only the limit for a cycle that never
    // ends.
    for (int frame = 0; frame < 60 * 18 && room.DoneLogs() == 0; ++frame) {
        room.t.Step();
        for (std::size_t i = 0; i < ps.size(); ++i) {
            auto* fly = static_cast<ZrlFireFlies*>(ps[i]);
            if (shown[i] < 0 && fly->IsPlaying()) {
                shown[i] = frame;
                start[i] = ParticleRoom::Pos(fly);
            }
            // Skips flies still waiting and those whose end is recorded. A fly shown in this very
            // frame goes on, so its first brightness is compared too.
            if (shown[i] < 0 || life[i] >= 0) continue;
            if (fly->IsBright() != bright[i]) ++toggles[i];
            bright[i] = fly->IsBright();
            if (fly->IsHiding()) {
                life[i] = frame - shown[i];
                EXPECT_NE(ParticleRoom::Pos(fly), start[i]) << "it wandered";
            }
        }
    }
    EXPECT_EQ(room.DoneLogs(), 1u);
    for (std::size_t i = 0; i < ps.size(); ++i) {
        // The fade-out timer (8 to 12 s) and the half-second fade to nothing.
        EXPECT_GE(life[i], 60 * 8.5 - 1);
        // 12.5 s is 750 frames, plus one for the frame grid. A fly that never hid still has -1 and
        // fails the lower bound of 509.
        EXPECT_LE(life[i], 60 * 12.5 + 1);
        EXPECT_GE(toggles[i], 2) << "dimmed and brightened again";
    }
}
