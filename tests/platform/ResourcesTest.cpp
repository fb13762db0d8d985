/*
 * Checks how content is looked up when several folders are searched in order: single files, folder
 * listings, scene build lists and a world's own list of roots. The fixture makes two temporary
 * folders, and the tests write small files into them for a Resources, a SceneManager or a
 * TestWorld to read. The front folder is passed first, so what comes back shows which folder
 * answered.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Sprite.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using Platform::Resources;
using Platform::SceneManager;

namespace {

// Two content folders: a designer's in front of the shipped one.
struct TwoFolders : ::testing::Test {
    Testing::TempFolder frontFolder{"content-front"}, backFolder{"content-back"};
    // Declared after the two folders because members are initialised in declaration order, and
    // Path() needs a constructed TempFolder.
    const std::string& front = frontFolder.Path();
    const std::string& back = backFolder.Path();
    static void Write(const std::string& folder, const std::string& rel, const std::string& text) {
        const fs::path p = fs::path(folder) / rel;
        // An ofstream does not create missing directories. The temporary stream below closes at
        // the end of its statement, so the text is written out before the caller reads it.
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};

TEST_F(TwoFolders, TheFirstFolderHoldingAResourceWinsInAnyOfItsExtensions) {
    Write(front, "sprites/cup.png", "front");
    Write(back, "sprites/cup.svg", "<svg width='4' height='4'/>");
    Write(back, "sprites/lamp.svg", "<svg width='2' height='2'/>");
    Write(back, "scripts/demo.txt", "wait 1");
    Resources res(std::vector<std::string>{front, back});
    // .svg is listed first, yet the front folder's .png beats the back folder's .svg: folder order
    // outranks extension order.
    EXPECT_EQ(res.FindFile("sprites/cup", {".svg", ".png"}), (fs::path(front) / "sprites/cup.png").string());
    Platform::Sprite* cup = res.LoadSprite("sprites/cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_FALSE(cup->isSvg);
    Platform::Sprite* lamp = res.LoadSprite("sprites/lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->isSvg);
    EXPECT_EQ(res.LoadText("scripts/demo").value_or(""), "wait 1");
    EXPECT_EQ(res.FindFile("sprites/none", {".svg", ".png"}), "");
    EXPECT_EQ(res.ContentRoot(), front);
}

TEST_F(TwoFolders, FolderListingsJoinBothFoldersOnceByName) {
    Write(front, "sprites/set/a.png", "");
    Write(back, "sprites/set/a.svg", "<svg width='1' height='1'/>");
    Write(back, "sprites/set/b.svg", "<svg width='1' height='1'/>");
    Resources res(std::vector<std::string>{front, back});
    const auto sprites = res.LoadAllSprites("sprites/set");
    // Three files make two sprites, because a.png and a.svg share the name sprites/set/a.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->path, "sprites/set/a");
    EXPECT_FALSE(sprites[0]->isSvg);  // the front folder's file
    EXPECT_EQ(sprites[1]->path, "sprites/set/b");
}

TEST_F(TwoFolders, BuildListsJoinInFolderOrderAndAFolderWithoutOneAddsNothing) {
    Write(front, "build.json", R"({"scenes": ["playroom", "menu"]})");
    Write(back, "build.json", R"({"scenes": ["menu", "kitchen"]})");
    const std::string art = Testing::MakeTempFolder("content-art");  // no build list
    Testing::TestWorld t;
    SceneManager& scenes = t.World().Scenes();
    ASSERT_TRUE(scenes.LoadBuildList(std::vector<std::string>{front, art, back}));
    // menu is in both lists and keeps its first place, so kitchen gets index 2, not 3.
    EXPECT_EQ(scenes.BuildList(), (std::vector<std::string>{"playroom", "menu", "kitchen"}));
    EXPECT_EQ(scenes.BuildIndexOf("kitchen"), 2);
    EXPECT_TRUE(t.Log().Errors().empty());

    // The same folder was passed over silently among others; when no folder has a list, the load
    // fails with one error.
    EXPECT_FALSE(scenes.LoadBuildList(std::vector<std::string>{art}));
    EXPECT_EQ(t.Log().Errors().size(), 1u);
    // The front list is still valid, but one malformed list fails the whole load.
    Write(back, "build.json", "{\"scenes\": 3}");
    EXPECT_FALSE(scenes.LoadBuildList(std::vector<std::string>{front, back}));
    EXPECT_EQ(scenes.BuildIndexOf("kitchen"), 2);  // the previous list is kept
    std::error_code ec;
    fs::remove_all(art, ec);
}

TEST_F(TwoFolders, AWorldSearchesItsFurtherFoldersAfterTheFirst) {
    Write(back, "texts/hello.txt", "hi");
    Testing::TestWorld t{{.contentRoot = front, .moreContentRoots = {back}}};
    std::vector<std::string> expected{front, back};
    if (!Platform::InstalledArtRoot().empty()) expected.push_back(Platform::InstalledArtRoot());  // always last
    EXPECT_EQ(t.World().GetResources().ContentRoots(), expected);
    EXPECT_EQ(t.World().GetResources().LoadText("texts/hello").value_or(""), "hi");
}

}  // namespace
