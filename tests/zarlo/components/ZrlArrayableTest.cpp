// The picture table: key and value events, stepping lists, and what a revisit restores.
#include "zarlo/components/ZrlArrayable.h"

#include "EventRoom.h"
#include "generic/ImageExtensions.h"
#include "platform/Graphic.h"
#include "platform/Sprite.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using EventTesting::FromRemote;
using EventTesting::Strings;
using Platform::SceneObject;

namespace {

struct ArrayableTest : EventTesting::EventRoom {
    Platform::Sprite redShirt, blueShirt, redHat;

    ArrayableTest() {
        redShirt.name = "red_shirt";
        redShirt.size = {200.f, 100.f};
        blueShirt.name = "blue_shirt";
        blueShirt.size = {80.f, 80.f};
        redHat.name = "red_hat";
        redHat.size = {60.f, 120.f};
    }

    // Keys are event ids: ev_shirts has red and blue pictures, ev_hats only red; values come
    // from ev_red / ev_blue. A stepping list walks shirts, hats, shoes with ev_next (+1) and
    // ev_back (-1); an empty list before it is reported and never steps.
    void OpenWardrobe() {
        Open([this](SceneObject* main) {
            SceneObject* figure = Testing::AddRoomObject(main, "Figure", {0.f, 0.f}, {100.f, 100.f}, true);
            auto* a = figure->AddComponent<ZrlArrayable>();
            a->m_target = figure->GetComponent<Platform::Image>();
            a->m_keyData = {{"ev_shirts", {{"ev_red", &redShirt}, {"ev_blue", &blueShirt}}},
                            {"ev_hats", {{"ev_red", &redHat}}}};
            a->m_defaultKeyId = "ev_shirts";
            a->m_defaultValueId = "ev_red";
            a->m_maxSize = 100.f;
            a->m_onAppearAlpha = 0.5f;
            a->m_keyEvs = {FromRemote<ArrayableEv>("ev_shirts"), FromRemote<ArrayableEv>("ev_hats")};
            a->m_valueEvs = {FromRemote<ArrayableEv>("ev_red"), FromRemote<ArrayableEv>("ev_blue")};
            SelectArrayEv steps;
            SelectableEv next = FromRemote<SelectableEv>("ev_next");
            next.m_delta = 1;
            SelectableEv back = FromRemote<SelectableEv>("ev_back");
            back.m_delta = -1;
            steps.m_selectEvs = {next, back};
            steps.m_ids = {"ev_shirts", "ev_hats", "ev_shoes"};
            SelectArrayEv empty;
            empty.m_selectEvs = {FromRemote<SelectableEv>("ev_next")};
            a->m_selectKeyEvs = {empty, steps};
        });
    }
    ZrlArrayable* Table() const { return Comp<ZrlArrayable>("Figure"); }
    std::string Shown() const {
        return Brisolen::ImageExtensions::SpriteName(t.Find("Figure")->GetComponent<Platform::Image>());
    }
    std::string Saved(const std::string& key) const {
        std::string v;
        Obj("Figure")->ObjectData().TryGetString(key + "0", v);
        return v;
    }
};

TEST_F(ArrayableTest, PictureChangesOnlyWhenKeyAndValueMakeAPairOfTheTable) {
    OpenWardrobe();
    EXPECT_EQ(t.Log().Count("ZrlArrayable.m_selectKeyEvs[0].m_ids: the stepping list has no keys"), 1u);
    Platform::Image* image = t.Find("Figure")->GetComponent<Platform::Image>();
    EXPECT_EQ(Shown(), "red_shirt");
    // At start the picture is neither resized nor faded.
    EXPECT_EQ(t.Find("Figure")->GetRect()->Size(), (Platform::Vector2{100.f, 100.f}));
    EXPECT_FLOAT_EQ(Brisolen::ImageExtensions::Alpha(image), 1.f);

    Send("ev_hats");
    EXPECT_EQ(Shown(), "red_hat");
    EXPECT_EQ(t.Find("Figure")->GetRect()->Size(), (Platform::Vector2{50.f, 100.f}));  // larger side 100
    EXPECT_FLOAT_EQ(Brisolen::ImageExtensions::Alpha(image), 0.5f);

    Send("ev_blue");  // no blue hat: the picture stays
    EXPECT_EQ(Table()->Value(), "ev_blue");
    EXPECT_EQ(Shown(), "red_hat");

    Send("ev_shirts");  // the new key makes the pair valid
    EXPECT_EQ(Shown(), "blue_shirt");
    EXPECT_EQ(t.Find("Figure")->GetRect()->Size(), (Platform::Vector2{80.f, 80.f}));  // never enlarged
    EXPECT_EQ(Saved(SaveKeys::ArrayableKey), "ev_shirts");
    EXPECT_EQ(Saved(SaveKeys::ArrayableValue), "ev_blue");
}

TEST_F(ArrayableTest, SteppingStopsAtBothEndsAndGoesOnFromTheSavedKeyAfterARevisit) {
    OpenWardrobe();
    Strings keys;
    for (const char* ev : {"ev_back", "ev_next", "ev_next", "ev_next", "ev_back"}) {
        Send(ev);
        keys.push_back(Table()->Key());
    }
    EXPECT_EQ(keys, (Strings{"ev_shirts", "ev_hats", "ev_shoes", "ev_shoes", "ev_hats"}));
    EXPECT_EQ(Saved(SaveKeys::ArrayableSelectKey), "1");
    EXPECT_EQ(Shown(), "red_hat");

    Revisit();
    EXPECT_EQ(Table()->Key(), "ev_hats");
    EXPECT_EQ(Shown(), "red_hat");
    Send("ev_next");  // on from hats, not from the start of the list
    EXPECT_EQ(Table()->Key(), "ev_shoes");

    // A saved list number that names no list (the scene lost one) is left alone.
    Obj("Figure")->ObjectData().InsertPair(KVData(SaveKeys::ArrayableSelectKey + "0", 9));
    Table()->OnLoaded();
    EXPECT_EQ(Table()->Key(), "ev_shoes");
}

TEST_F(ArrayableTest, ReuseRestoresOpacityAndScaleButKeepsThePicture) {
    OpenWardrobe();
    SceneObject* figure = t.Find("Figure");
    Send("ev_blue");
    figure->GetRect()->SetScale({2.f, 2.f, 1.f});
    Table()->Reinit();
    EXPECT_FLOAT_EQ(Brisolen::ImageExtensions::Alpha(figure->GetComponent<Platform::Image>()), 1.f);
    EXPECT_EQ(figure->GetRect()->Scale().x, 1.f);
    EXPECT_EQ(Shown(), "blue_shirt");
}

TEST(SelectArrayEv, SetSelectedTakesTheLastEqualKeyAndAnEmptyListSelectsNothing) {
    SelectArrayEv list;
    list.m_ids = {"a", "b", "a"};
    list.SetSelected("a");
    EXPECT_EQ(list.Index(), 2);  // the last equal entry
    list.SetSelected("z");
    EXPECT_EQ(list.Index(), 2);
    SelectArrayEv empty;
    EXPECT_EQ(empty.GetSelected(), "");
}

}  // namespace
