#include "generic/CArrangeable.h"

#include <gtest/gtest.h>

#include <memory>

#include "generic/ElementRectExtensions.h"
#include "support/TestWorld.h"

using namespace Brisolen::Generic;
using Ext = Brisolen::ElementRectExtensions;
using Platform::Vector2;
using Testing::TestWorld;

namespace {

struct Unit : IArrangeable {
    Platform::ElementRect* rt = nullptr;
    int index = 0;
    bool arranging = false;
    float delta = 0.f;
    int GetArrangeIndex() const override { return index; }
    void SetArrangeIndex(int i) override { index = i; }
    bool GetIsArranging() const override { return arranging; }
    void SetIsArranging(bool on) override { arranging = on; }
    Platform::ElementRect* ArrangeTransform() const override { return rt; }
    float GetDeltaArrange() const override { return delta; }
    void SetDeltaArrange(float d) override { delta = d; }
};

// Three units of widths 20, 40, 20 in a row starting at x = 0 (first centre at 10), y = 5.
struct Row : ::testing::Test {
    TestWorld t;
    Platform::SceneObject* canvas = t.MakeCanvas();
    Unit units[3];
    std::unique_ptr<CArrangeable> row;
    void SetUp() override {
        const float widths[] = {20, 40, 20};
        const float xs[] = {10, 40, 70};
        for (int i = 0; i < 3; ++i) {
            units[i].rt = t.MakeObject("u", canvas, {xs[i], 5}, {widths[i], 10})->GetRect();
            units[i].index = i;
        }
        row = std::make_unique<CArrangeable>(std::vector<IArrangeable*>{&units[0], &units[1], &units[2]});
    }
};

}  // namespace

TEST_F(Row, SlotsFollowTheWidthsFromTheLeftEdge) {
    EXPECT_EQ(row->AnchorPos(), (Vector2{0, 5}));
    EXPECT_EQ(row->GetToPos(0), (Vector2{10, 5}));
    EXPECT_EQ(row->GetToPos(1), (Vector2{40, 5}));
    EXPECT_EQ(row->GetToPos(2), (Vector2{70, 5}));
}

TEST_F(Row, DraggedPastTheRightNeighbourTradesPlaces) {
    Ext::SetX(units[0].rt, 45);  // dragged to the right of unit 1's centre
    row->OnArrangeStart(&units[0]);
    EXPECT_EQ(units[0].index, 1);
    EXPECT_EQ(units[1].index, 0);
    EXPECT_TRUE(units[1].arranging);
    EXPECT_FALSE(units[0].arranging);
    EXPECT_EQ(row->Units().front(), &units[1]);  // sorted by index
    // Unit 1 (width 40) now takes slot 0: centre at 20.
    EXPECT_EQ(row->GetToPos(0), (Vector2{20, 5}));
}

TEST_F(Row, NotPassedOrArrangingNeighboursStay) {
    Ext::SetX(units[1].rt, 35);  // moved left but still right of unit 0
    row->OnArrangeStart(&units[1]);
    EXPECT_EQ(units[1].index, 1);
    units[2].arranging = true;
    Ext::SetX(units[1].rt, 80);  // past unit 2, but unit 2 is busy arranging
    row->OnArrangeStart(&units[1]);
    EXPECT_EQ(units[1].index, 1);
    Ext::SetX(units[1].rt, 5);  // past unit 0 to the left
    row->OnArrangeStart(&units[1]);
    EXPECT_EQ(units[1].index, 0);
    EXPECT_EQ(units[0].index, 1);
}

TEST_F(Row, ArrangingUnitsGlideForHalfASecondWithoutASnap) {
    Ext::SetX(units[2].rt, 100);
    row->OnArrangeEnd(&units[2]);
    EXPECT_TRUE(units[2].arranging);
    row->UpdateArrangeable(0.1f);  // delta 0.2: a fifth of the way from 100 to 70
    EXPECT_NEAR(Ext::X(units[2].rt), 94.f, 1e-4f);
    row->UpdateArrangeable(0.1f);  // delta 0.4 of the remaining way
    EXPECT_NEAR(Ext::X(units[2].rt), 94.f - 0.4f * 24.f, 1e-4f);
    const float before = Ext::X(units[2].rt);
    row->UpdateArrangeable(0.3f);  // delta 1: stops where it is
    EXPECT_FALSE(units[2].arranging);
    EXPECT_FLOAT_EQ(units[2].delta, 0.f);
    EXPECT_FLOAT_EQ(Ext::X(units[2].rt), before);
}

TEST(CArrangeable, AnEmptyRowDoesNothing) {
    CArrangeable row({});
    row.UpdateArrangeable(0.1f);
    EXPECT_EQ(row.GetToPos(3), (Vector2{0, 0}));
}
