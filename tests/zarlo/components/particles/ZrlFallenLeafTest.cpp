// Fallen leaves: land below the area and rest there 1.00 to 1.99 seconds before they fade.
#include "zarlo/components/particles/ZrlFallenLeaf.h"

#include "zarlo/components/particles/ParticleRoom.h"

using namespace Brisolen::Zarlo;
using Testing::ParticleRoom;
using Testing::ParticleType;

TEST(FallenLeaf, RestsOnTheGroundOneToTwoSecondsBeforeItFades) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::FallenLeaf, 20));
    room.Send("ev_start");
    const auto& ps = room.Particles();
    // -1 means "not yet". A leaf that never lands or never starts to fade keeps rest at -1 and so
    // fails the lower bound at the end.
    std::vector<int> landed(ps.size(), -1), rest(ps.size(), -1);
    std::vector<Platform::Vector2> where(ps.size());
    for (int frame = 0; frame < 60 * 6; ++frame) {
        room.t.Step();
        for (std::size_t i = 0; i < ps.size(); ++i) {
            auto* leaf = static_cast<ZrlFallenLeaf*>(ps[i]);
            // The landing frame only records the spot. The comparison starts a frame later and
            // ends with the frame in which the fade is first seen.
            if (landed[i] < 0 && leaf->OnGround()) {
                landed[i] = frame;
                where[i] = ParticleRoom::Pos(leaf);
                EXPECT_LT(where[i].y, -150.f);
            } else if (landed[i] >= 0 && rest[i] < 0) {
                EXPECT_EQ(ParticleRoom::Pos(leaf), where[i]) << "a leaf on the ground stays put";
                if (leaf->IsHiding()) rest[i] = frame - landed[i];
            }
        }
    }
    for (int frames : rest) {
        // 1.00 s is 60 frames; 1.99 s is 119.4, so the fade shows by frame 120.
        EXPECT_GE(frames, 60);
        EXPECT_LE(frames, 120);
    }
}
