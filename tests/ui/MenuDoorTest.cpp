// The game's menu: its house (the play button) or the Enter key leads into the first room.
#include "ui/MenuDoor.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

using Brisolen::UI::MenuDoor;
using Platform::SceneObject;
using Testing::TestWorld;

namespace {

// Builds a fresh world on the shipped content, so the test meets the real menu scene and build
// list. House() and Scene() look at the active scene on each call, so they follow a scene change.
struct Menu {
    TestWorld t{Options()};
    Menu() {
        Brisolen::Scene::Install(t.World());
        t.World().Scenes().LoadBuildList(t.ContentRoot());
    }
    // Static, since it runs while the member t is still being initialised, before the constructor
    // body.
    static Testing::TestWorldOptions Options() {
        Testing::TestWorldOptions o;
        o.contentRoot = BRISOLEN_SOURCE_DIR "/content";
        return o;
    }
    SceneObject* House() {
        for (auto& root : t.World().Scenes().ActiveScene().Objects())
            if (root->Name() == "Canvas") return root->Find("House");
        return nullptr;
    }
    std::string Scene() { return t.World().Scenes().ActiveSceneName(); }
};

}  // namespace

TEST(MenuDoor, TheMenusHouseOrEnterLeadsIntoTheFirstRoom) {
    const std::pair<const char*, std::function<void(Menu&)>> ways[] = {
        {"a tap on the house", [](Menu& m) { m.t.Tap(m.House()->GetRect()); }},
        {"the Enter key", [](Menu& m) { m.t.KeyDown(Platform::Key::Return); }},
    };
    for (const auto& [what, open] : ways) {
        SCOPED_TRACE(what);
        // A new world for each way in, as the previous one has already left the menu.
        Menu m;
        // The expected room is entry 1 of the build list, so a shorter list must stop the test
        // before that index is read.
        ASSERT_GE(m.t.World().Scenes().BuildList().size(), 2u);
        ASSERT_TRUE(m.t.World().LoadSceneNow("menu"));
        m.t.Step();
        ASSERT_NE(m.House(), nullptr);
        ASSERT_NE(m.House()->Parent()->GetComponent<MenuDoor>(), nullptr);  // Enter, anywhere in the menu
        open(m);
        m.t.Step();
        EXPECT_EQ(m.Scene(), m.t.World().Scenes().BuildList()[1]);
        EXPECT_TRUE(m.t.Log().Errors().empty()) << m.t.Log().Errors().front();
    }
}

TEST(MenuDoor, LeadsToItsOwnSceneWhenGivenOne_AndSaysSoWhenThereIsNoRoom) {
    TestWorld t;
    // With the menu as the sole entry there is no entry 1 to go to, so Enter logs one message.
    t.World().Scenes().SetBuildList({"menu"});
    SceneObject* door = t.MakeObject("Door", t.MakeCanvas());
    auto* menuDoor = door->AddComponent<MenuDoor>();
    t.Step();
    t.KeyDown(Platform::Key::Return);
    EXPECT_EQ(t.Log().Count("leads nowhere"), 1u);
    // A scene id of its own is returned as it stands, although the build list has no "attic".
    menuDoor->m_sceneId = "attic";
    EXPECT_EQ(menuDoor->Destination(), "attic");
}
