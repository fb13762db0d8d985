// Twinkles: brighten to full and dim back once per cycle, by their step per 1/60 s.
#include "zarlo/components/particles/ZrlTwinkle.h"

#include <algorithm>

#include "zarlo/components/particles/ParticleRoom.h"

using namespace Brisolen::Zarlo;
using Testing::ParticleRoom;
using Testing::ParticleType;

TEST(Twinkle, BrightensAndDimsOnceThenEnds) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Twinkle, 1, [](ParticleRoom::Controller& c) { c.m_showDelay = {1, 1}; }));
    auto* twinkle = static_cast<ZrlTwinkle*>(room.Particles()[0]);
    // At 0.11 per frame, full brightness takes about 9.1 frames and the way back as many, hence
    // the 18.2 frames, give or take 3, expected below.
    EXPECT_FLOAT_EQ(twinkle->Speed(), 0.11f);
    room.Send("ev_start");
    std::vector<float> alphas;
    ASSERT_TRUE(room.StepUntil(
        [&] {
            // Sampled only while playing, so the zeros of the delay and of the hidden state stay
            // out of the curve.
            if (twinkle->IsPlaying()) alphas.push_back(twinkle->Alpha());
            return room.DoneLogs() == 1;
        },
        3.f));
    ASSERT_FALSE(alphas.empty());
    const auto peak = std::max_element(alphas.begin(), alphas.end());
    EXPECT_GE(*peak, 1.f);
    // Both halves include the peak: peak + 1 ends just after it, and the reversed range runs from
    // the last sample back to it.
    EXPECT_TRUE(std::is_sorted(alphas.begin(), peak + 1)) << "brightens";
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), std::make_reverse_iterator(peak))) << "then dims";
    EXPECT_NEAR(static_cast<double>(alphas.size()), 2.0 / 0.11, 3.0);
    EXPECT_EQ(twinkle->Alpha(), 0.f);
}
