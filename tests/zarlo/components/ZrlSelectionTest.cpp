// The picture strip: items made from the template, the nearest item answers a tap, swipes
// scroll the strip within its limits.
#include "zarlo/components/ZrlSelection.h"

#include "EventRoom.h"
#include "generic/ImageExtensions.h"
#include "platform/Graphic.h"
#include "platform/Sprite.h"

using namespace Brisolen::Zarlo;
using EventTesting::Strings;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

// Opens a room holding one strip with three pictures and drives it through the pointer. OpenStrip
// builds the strip and then spreads its items, so each test calls it before it taps, drags or
// reads items. A tap travels from a screen point to the strip, which raises an event whose id ends
// in the number of the item chosen, counted from 1. The fixture's list of heard events is what the
// tap tests compare.
struct SelectionTest : EventTesting::EventRoom {
    Platform::Sprite pictures[3];

    // A 400 x 100 strip at the screen's centre (640, 360); the items stand at x -100, 0, 100.
    void OpenStrip() {
        for (int i = 0; i < 3; ++i) pictures[i].name = "pic" + std::to_string(i);
        Open([this](SceneObject* main) {
            SceneObject* strip = Testing::AddRoomObject(main, "Strip", {0.f, 0.f}, {400.f, 100.f});
            SceneObject* picture = t.MakeObject("Picture", strip, {0.f, 0.f}, {80.f, 80.f});
            picture->AddComponent<Platform::Image>();
            auto* s = strip->AddComponent<ZrlSelection>();
            s->m_reference = picture->GetComponent<Platform::Image>();
            s->m_sprites = {&pictures[0], &pictures[1], &pictures[2]};
            s->m_limit = {-150.f, 0.f};
            s->m_hasSelectedEv = true;
            s->m_onSelectedEv = BaseSenderEv("strip", "ev_pick");
        });
        // The items exist only once the room is open, so they are placed here and not in the
        // builder; the tap cases count on these positions.
        const auto& items = Comp<ZrlSelection>("Strip")->Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i]->SetAnchoredPosition({-100.f + 100.f * static_cast<float>(i), 0.f});
    }
    void TapAt(float x) {
        // Forgets what was heard while the room opened, so that a test sees this tap's events
        // alone.
        heard.clear();
        t.Tap(Vector2{640.f + x, 360.f});
    }
};

TEST_F(SelectionTest, ItemsAreCopiesOfTheTemplateThatLetTapsThrough) {
    OpenStrip();
    const auto& items = Comp<ZrlSelection>("Strip")->Items();
    // Stops the test on a wrong count, before the name and sprite lists are compared.
    ASSERT_EQ(items.size(), 3u);
    Strings names, shown;
    for (auto* item : items) {
        names.push_back(item->Owner()->Name());
        auto* image = item->Owner()->GetComponent<Platform::Image>();
        shown.push_back(Brisolen::ImageExtensions::SpriteName(image));
        // An item that caught touches would keep the tap from the strip, which does the choosing.
        EXPECT_FALSE(image->catchesTouches);
        EXPECT_EQ(item->Owner()->Parent(), t.Find("Strip"));
    }
    EXPECT_EQ(names, (Strings{"Picture", "Picture1", "Picture2"}));
    EXPECT_EQ(shown, (Strings{"pic0", "pic1", "pic2"}));
}

struct TapCase {
    float x;  // from the strip's centre, pixels
    const char* picked;
};

struct SelectionTapTest : SelectionTest, ::testing::WithParamInterface<TapCase> {};

TEST_P(SelectionTapTest, NearestItemAnswersAndTiesGoToTheLowerNumber) {
    OpenStrip();
    TapAt(GetParam().x);
    EXPECT_EQ(Heard(), (Strings{GetParam().picked}));
}

// Distances decide: -40 is 60 from the first item and 40 from the second; -50 is 50 from both. 190
// is 90 past the last item but still on the strip, which reaches to 200.
INSTANTIATE_TEST_SUITE_P(Strip, SelectionTapTest,
                         ::testing::Values(TapCase{-100.f, "ev_pick1"},  // on the first item
                                           TapCase{-40.f, "ev_pick2"},   // between, nearer the second
                                           TapCase{-50.f, "ev_pick1"},   // half way: the lower number
                                           TapCase{50.f, "ev_pick2"},    // half way between the last two
                                           TapCase{190.f, "ev_pick3"}),  // beyond every item
                         [](const ::testing::TestParamInfo<TapCase>& row) {
                             return "case" + std::to_string(row.index);
                         });

TEST_F(SelectionTest, SwipeScrollsTheStripWithinItsLimits) {
    OpenStrip();
    // A pull of 300 pixels to the left, twice what the limit of -150 allows, so the strip has to
    // stop at the limit.
    t.Drag(Vector2{740.f, 360.f}, Vector2{440.f, 360.f}, 10);
    t.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(Pos("Strip").x, -150.f);
    EXPECT_FLOAT_EQ(Pos("Strip").y, 0.f);
}

}  // namespace
