/*
 * Checks the easing curves against known values. A table in enumeration order goes through
 * CEasings::GetEasing, the lookup by Easing value, and further tests call the curve functions
 * directly for boundaries, extremes and the curves that no Easing value selects. Results are
 * compared unclamped, so the Back curves may leave the range 0 to 1; holding them inside it is
 * left to the tween that uses them.
 */
#include "tween/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace Brisolen::Tween;

namespace {

// One curve with its expected values; the position in at must match the position in the test's
// list of times.
struct CurveRow {
    Easing ease;
    std::array<float, 5> at;  // values at t = 0, 0.25, 0.5, 0.75, 1 (from the formulas, in double)
};

// Rows must stay in the enumeration's order. Out curves mirror In curves, Out(t) = 1 - In(1 - t):
// OutQuad at 0.25 is 1 - 0.5625 = 0.4375. The first half of an InOut curve is In at twice the
// time, halved: InOutQuad at 0.25 is 0.25 / 2 = 0.125. InOutBack departs from this because it uses
// the larger constant s2.
const CurveRow kCurves[] = {
    {Easing::Linear, {0.f, 0.25f, 0.5f, 0.75f, 1.f}},
    {Easing::InQuad, {0.f, 0.0625f, 0.25f, 0.5625f, 1.f}},
    {Easing::OutQuad, {0.f, 0.4375f, 0.75f, 0.9375f, 1.f}},
    {Easing::InOutQuad, {0.f, 0.125f, 0.5f, 0.875f, 1.f}},
    {Easing::InCubic, {0.f, 0.015625f, 0.125f, 0.421875f, 1.f}},
    {Easing::OutCubic, {0.f, 0.578125f, 0.875f, 0.984375f, 1.f}},
    {Easing::InOutCubic, {0.f, 0.0625f, 0.5f, 0.9375f, 1.f}},
    {Easing::InQuart, {0.f, 0.00390625f, 0.0625f, 0.31640625f, 1.f}},
    {Easing::OutQuart, {0.f, 0.68359375f, 0.9375f, 0.99609375f, 1.f}},
    {Easing::InOutQuart, {0.f, 0.03125f, 0.5f, 0.96875f, 1.f}},
    {Easing::InExpo, {0.f, 0.00552427173f, 0.03125f, 0.176776695f, 1.f}},
    {Easing::OutExpo, {0.f, 0.823223305f, 0.96875f, 0.994475728f, 1.f}},
    {Easing::InOutExpo, {0.f, 0.015625f, 0.5f, 0.984375f, 1.f}},
    {Easing::InCirc, {0.f, 0.0317541634f, 0.133974596f, 0.338562172f, 1.f}},
    {Easing::OutCirc, {0.f, 0.661437828f, 0.866025404f, 0.968245837f, 1.f}},
    {Easing::InOutCirc, {0.f, 0.0669872981f, 0.5f, 0.933012702f, 1.f}},
    {Easing::InQuint, {0.f, 0.0009765625f, 0.03125f, 0.237304688f, 1.f}},
    {Easing::OutQuint, {0.f, 0.762695312f, 0.96875f, 0.999023438f, 1.f}},
    {Easing::InOutQuint, {0.f, 0.015625f, 0.5f, 0.984375f, 1.f}},
    {Easing::InBounce, {0.f, 0.02734375f, 0.234375f, 0.52734375f, 1.f}},
    {Easing::OutBounce, {0.f, 0.47265625f, 0.765625f, 0.97265625f, 1.f}},
    {Easing::InOutBounce, {0.f, 0.1171875f, 0.5f, 0.8828125f, 1.f}},
    {Easing::InBack, {0.f, -0.0641365625f, -0.0876975f, 0.182590312f, 1.f}},
    {Easing::OutBack, {0.f, 0.817409688f, 1.0876975f, 1.06413656f, 1.f}},
    {Easing::InOutBack, {0.f, -0.0996818437f, 0.5f, 1.09968184f, 1.f}},
};

}  // namespace

TEST(Easing, EveryCurveMatchesItsFormulaAtFivePoints) {
    // The loop bound and the out-of-range test also use 25, so adding a curve means changing them
    // together with this check.
    static_assert(std::size(kCurves) == 25);
    const float ts[5] = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
    for (std::size_t i = 0; i < 25; ++i) {
        const CurveRow& row = kCurves[i];
        // This stops the test at the first misplaced row, because the message below looks up the
        // curve's name by i.
        ASSERT_EQ(static_cast<std::size_t>(row.ease), i) << "the table follows the enumeration's numbers";
        for (std::size_t j = 0; j < 5; ++j)
            EXPECT_NEAR(CEasings::GetEasing(ts[j], row.ease), row.at[j], 1e-6f)
                << EnumInfoOf(row.ease).entries[i].name << " at " << ts[j];
    }
}

TEST(Easing, NamedValues) {
    // At 0.5 the second arc applies: 7.5625 x (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.015625 + 0.75.
    // InBounce is 1 minus that.
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.5f, Easing::OutBounce), 0.765625f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.5f, Easing::InBounce), 0.234375f);
    EXPECT_NEAR(CEasings::GetEasing(0.5f, Easing::InBack), -0.0877f, 1e-4f);
    EXPECT_NEAR(CEasings::GetEasing(0.5f, Easing::OutBack), 1.0877f, 1e-4f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.5f, Easing::OutExpo), 0.96875f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.5f, Easing::InExpo), 0.03125f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.25f, Easing::InOutQuad), 0.125f);
    // Exactly on the first arc boundary the second arc is taken; the arcs meet at 1.
    EXPECT_NEAR(Bounce::Out(1.f / 2.75f), 1.f, 1e-6f);
    // InExpo of exactly 0 is 0; a tiny positive t is about 2^-10.
    EXPECT_EQ(Exponential::In(0.f), 0.f);
    // The formula 2^(10(t - 1)) tends to about 0.00098 near 0, so the special case at exactly 0
    // leaves a small jump.
    EXPECT_NEAR(Exponential::In(1e-7f), std::exp2(-10.f), 1e-6f);
}

TEST(Easing, BackExtremesAndConstants) {
    EXPECT_FLOAT_EQ(Back::s, 1.70158f);
    // s2 is s x 1.525.
    EXPECT_NEAR(Back::s2, 2.5949094f, 1e-6f);
    // The starting values lie on the far side of the expected extremes, so the samples must
    // replace them. InBack is lowest at 2s / (3(s + 1)), about 0.42, where s gives a dip of a
    // tenth; OutBack peaks at about 0.58.
    float minIn = 1.f, maxOut = 0.f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.f;
        minIn = std::min(minIn, Back::In(t));
        maxOut = std::max(maxOut, Back::Out(t));
    }
    EXPECT_NEAR(minIn, -0.1f, 0.001f);
    EXPECT_NEAR(maxOut, 1.1f, 0.001f);
}

TEST(Easing, OutOfRangeValuesBehaveAsLinear) {
    // The curves are numbered 0 to 24, so 25 is the first number without one, and t comes back
    // unchanged.
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(25)), 0.3f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(255)), 0.3f);  // the largest stored number
}

TEST(Easing, CurvesNoValueSelects) {
    struct Row {
        float (*fn)(float);
        float t;
        float expected;
    };
    const Row rows[] = {
        {Sinusoidal::In, 0.5f, 1.f - std::cos(0.25f * 3.14159265f)},
        {Sinusoidal::Out, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Sinusoidal::InOut, 0.5f, 0.5f},
        {Sinusoidal::InOut, 1.f, 1.f},
        {Elastic::In, 0.f, 0.f},
        {Elastic::In, 1.f, 1.f},
        {Elastic::Out, 0.f, 0.f},
        {Elastic::Out, 1.f, 1.f},
        // -2^-5 x sin(-0.6 x 2pi / 0.4) = -2^-5 x sin(-3pi) ~ 0
        {Elastic::In, 0.5f, 0.f},
        // no special cases at the ends: about -0.0005 at 0 and 1.0005 at 1
        {Elastic::InOut, 0.f, -0.00048828125f},
        {Elastic::InOut, 1.f, 1.00048828125f},
        {Elastic::InOut, 0.5f, 0.5f},
    };
    // The tolerance absorbs float rounding of pi but is far smaller than 0.00049, so an
    // Elastic::InOut forced to exactly 0 or 1 at its ends would fail.
    for (const Row& r : rows) EXPECT_NEAR(r.fn(r.t), r.expected, 2e-5f) << "t " << r.t;
}
