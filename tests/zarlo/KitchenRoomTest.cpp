// The kitchen of the game's content, driven the way its headless script drives it: the cup is
// dragged onto the table and sticks there, the lamp is switched on, the home button leads to
// the map (the kitchen is saved on the way out) and the map's kitchen house back; the cup is
// still on the table and the lamp still on.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Audio.h"
#include "platform/ElementRect.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/RoomWorld.h"
#include "support/TestWorld.h"
#include "zarlo/components/ZrlTappable.h"
#include "zarlo/objects/ZrlObject.h"

namespace fs = std::filesystem;
using Brisolen::Zarlo::ZrlObject;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::TestWorld;

namespace {

struct Kitchen {
    TestWorld t{Options()};
    Kitchen() { Brisolen::Scene::Install(t.World()); }

    static Testing::TestWorldOptions Options() {
        Testing::TestWorldOptions o;
        o.contentRoot = BRISOLEN_SOURCE_DIR "/content";
        return o;
    }
    SceneObject* Find(const std::string& path) {
        for (auto& root : t.World().Scenes().ActiveScene().Objects())
            if (root->Name() == "Canvas") return root->Find("Main/" + path);
        return nullptr;
    }
    Platform::ElementRect* Rect(const std::string& path) { return Find(path)->GetRect(); }
    ZrlObject* Obj(const std::string& path) { return Find(path)->GetComponent<ZrlObject>(); }
    // As the script's "tap @..." followed by a short wait (long enough for a button's squash
    // and the scene it leads to).
    void Tap(const std::string& path, float wait = 0.3f) {
        t.Tap(Rect(path));
        t.StepSeconds(wait);
    }
    int LampStep() { return Find("Lamp")->GetComponent<Brisolen::Zarlo::ZrlTappable>()->CurrentIndex(); }
    bool Playing(const std::string& clip) {
        for (Platform::ObjectList* list : {&t.World().Scenes().Kept(), &t.World().Scenes().ActiveScene()})
            for (auto& root : list->Objects())
                for (Platform::AudioPlayer* p : root->GetComponentsInDescendants<Platform::AudioPlayer>(true))
                    if (p->IsPlaying() && p->clip && p->clip->name == clip) return true;
        return false;
    }
};

}  // namespace

TEST(KitchenRoom, CupStaysOnTheTableAndLampStaysOnAcrossAVisitToTheMap) {
    Kitchen k;
    ASSERT_TRUE(k.t.World().LoadSceneNow("kitchen"));
    k.t.StepSeconds(0.2f);
    ASSERT_TRUE(k.t.Log().Errors().empty()) << k.t.Log().Errors().front();

    // "drag @/Canvas/Marks/CupStart @/Canvas/Main/Table/Top 0.6", then "wait 0.5".
    SceneObject* mark = k.Find("Cup")->GetRect()->Root()->Owner()->Find("Marks/CupStart");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(TestWorld::ScreenPointOf(mark->GetRect()), TestWorld::ScreenPointOf(k.Rect("Cup")));
    k.t.Drag(TestWorld::ScreenPointOf(mark->GetRect()), TestWorld::ScreenPointOf(k.Rect("Table/Top")), 36);
    k.t.StepSeconds(0.5f);
    SceneObject* cup = k.Find("Table/Top/Cup");
    ASSERT_NE(cup, nullptr) << "the cup is not on the table top";
    EXPECT_EQ(cup->GetComponent<ZrlObject>()->Parent(), k.Obj("Table"));
    EXPECT_FALSE(cup->GetComponent<ZrlObject>()->IsInAction);
    const Vector2 onTable = cup->GetRect()->AnchoredPosition();
    EXPECT_EQ(onTable, (Vector2{0.f, 73.f}));  // the cup's foot on the table's surface

    k.t.Tap(k.Rect("Lamp"));
    EXPECT_TRUE(k.Playing("click"));
    k.t.StepSeconds(0.3f);
    EXPECT_EQ(k.LampStep(), 1);
    ASSERT_NE(k.Find("Lamp/LitSocket/Glow"), nullptr);
    EXPECT_TRUE(k.Find("Lamp/LitSocket/Glow")->ActiveInHierarchy());

    k.Tap("Buttons/HomeButton", 0.8f);
    ASSERT_EQ(k.t.World().Scenes().ActiveSceneName(), "map");
    Testing::FlushSaves();
    EXPECT_TRUE(fs::exists(fs::path(k.t.DataDir()) / "zrldata.txt"));
    k.Tap("Buttons/KitchenDoor", 0.8f);
    ASSERT_EQ(k.t.World().Scenes().ActiveSceneName(), "kitchen");

    cup = k.Find("Table/Top/Cup");
    ASSERT_NE(cup, nullptr) << "the cup is not back on the table top";
    EXPECT_EQ(cup->GetComponent<ZrlObject>()->Parent(), k.Obj("Table"));
    EXPECT_EQ(cup->GetRect()->AnchoredPosition(), onTable);
    EXPECT_EQ(k.LampStep(), 1);
    ASSERT_NE(k.Find("Lamp/LitSocket/Glow"), nullptr);
    EXPECT_TRUE(k.Find("Lamp/LitSocket/Glow")->ActiveInHierarchy());

    // The cycle goes on from the kept step: the next tap switches the lamp off.
    k.Tap("Lamp");
    EXPECT_EQ(k.LampStep(), 0);
    ASSERT_NE(k.Find("Lamp/DarkSocket/Glow"), nullptr);
    EXPECT_FALSE(k.Find("Lamp/DarkSocket/Glow")->ActiveInHierarchy());
    EXPECT_TRUE(k.t.Log().Errors().empty()) << k.t.Log().Errors().front();
}

TEST(KitchenRoom, EscapeGoesBackToTheMenuAndTheRoomIsSavedOnTheWay) {
    Kitchen k;
    k.t.World().Scenes().LoadBuildList(k.t.ContentRoot());
    ASSERT_TRUE(k.t.World().LoadSceneNow("kitchen"));
    k.t.StepSeconds(0.2f);
    k.Tap("Lamp");
    ASSERT_EQ(k.LampStep(), 1);
    k.t.KeyDown(Platform::Key::Escape);
    k.t.Step();
    EXPECT_EQ(k.t.World().Scenes().ActiveSceneName(), "menu");

    ASSERT_TRUE(k.t.World().LoadSceneNow("kitchen"));
    k.t.StepSeconds(0.2f);
    EXPECT_EQ(k.LampStep(), 1) << "the lamp was saved on the way out";
    EXPECT_TRUE(k.t.Log().Errors().empty()) << k.t.Log().Errors().front();
}
