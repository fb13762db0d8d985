// Spread: pieces fly in straight lines out past the area's edges and fade when they arrive.
#include "zarlo/components/particles/ZrlSpread.h"

#include <cmath>

#include <algorithm>

#include "zarlo/components/particles/ParticleRoom.h"

using namespace Brisolen::Zarlo;
using Testing::ParticleRoom;
using Testing::ParticleType;

TEST(Spread, PiecesArriveBeyondTheAreaThenFadeCycleAfterCycle) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Spread, 12));
    for (int cycle = 1; cycle <= 2; ++cycle) {
        room.Send("ev_start");
        std::vector<bool> seen(room.Particles().size(), false);
        ASSERT_TRUE(room.StepUntil(
            [&] {
                for (std::size_t i = 0; i < seen.size(); ++i) {
                    auto* p = static_cast<ZrlSpread*>(room.Particles()[i]);
                    if (seen[i] || !p->IsHiding()) continue;
                    seen[i] = true;
                    const Platform::Vector2 pos = ParticleRoom::Pos(p), target = p->Target();
                    EXPECT_NEAR(pos.x, target.x, 1e-3f);
                    EXPECT_NEAR(pos.y, target.y, 1e-3f);
                    // Out past a side of the 400 x 300 area: 200 or more from the centre on one axis.
                    EXPECT_TRUE(std::fabs(pos.x) >= 200.f || std::fabs(pos.y) >= 200.f) << pos.x << ", " << pos.y;
                }
                return room.DoneLogs() == static_cast<std::size_t>(cycle);
            },
            8.f));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 12);
    }
}
