// The content guide's walk-through room, taken from docs/content-guide.md as a designer would
// copy it into a folder of their own, played as the guide says it plays: the lamp's taps, the
// cup kept on the table, and what is still there after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"
#include "zarlo/components/ZrlTappable.h"

namespace fs = std::filesystem;
using Platform::Vector2;

namespace {

// The first JSON block after the walk-through's marker in the guide, or "".
std::string WalkThroughRoom() {
    std::ifstream in(BRISOLEN_SOURCE_DIR "/docs/content-guide.md");
    std::stringstream s;
    s << in.rdbuf();
    const std::string guide = s.str();
    const auto marker = guide.find("<!-- walk-through room -->");
    const auto begin = marker == std::string::npos ? marker : guide.find("```json\n", marker);
    const auto end = begin == std::string::npos ? begin : guide.find("```", begin + 8);
    return end == std::string::npos ? "" : guide.substr(begin + 8, end - begin - 8);
}

// A designer's folder holding only the room and its build list, before the shipped content.
struct GuideRoom {
    std::string folder;
    Testing::TestWorld t;

    GuideRoom(const std::string& designerFolder, const std::string& data)
        : folder(designerFolder), t(Options(designerFolder, data)) {
        Brisolen::Scene::Install(t.World());
    }
    static Testing::TestWorldOptions Options(const std::string& designerFolder, const std::string& data) {
        Testing::TestWorldOptions o;
        o.contentRoot = designerFolder;
        o.moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"};
        o.dataFolder = data;
        return o;
    }
    Platform::SceneObject* Find(const std::string& path) {
        for (auto& root : t.World().Scenes().ActiveScene().Objects())
            if (root->Name() == "Canvas") return root->Find(path);
        return nullptr;
    }
    Vector2 Screen(const std::string& path) { return Testing::TestWorld::ScreenPointOf(Find(path)->GetRect()); }
    bool LightOn() { return Find("Main/Lamp/Light")->Active(); }
};

struct ContentGuideRoom : ::testing::Test {
    Testing::TempFolder designerFolder{"nestwick-guide-room"}, dataFolder{"nestwick-guide-data"};
    const std::string& designer = designerFolder.Path();
    const std::string& data = dataFolder.Path();
    void SetUp() override {
        const std::string room = WalkThroughRoom();
        ASSERT_FALSE(room.empty()) << "no walk-through room in docs/content-guide.md";
        fs::create_directories(designer + "/scenes");
        std::ofstream(designer + "/scenes/lamp_room.scene.json") << room;
        std::ofstream(designer + "/build.json") << R"({ "scenes": ["lamp_room"] })";
    }
};

}  // namespace

TEST_F(ContentGuideRoom, PlaysAsTheGuideSays) {
    Vector2 cupAt;
    {
        GuideRoom room(designer, data);
        ASSERT_TRUE(room.t.World().LoadSceneNow("lamp_room"));
        room.t.StepSeconds(0.3f);
        EXPECT_TRUE(room.t.Log().Errors().empty()) << room.t.Log().Errors().front();
        ASSERT_NE(room.Find("Main/Cup"), nullptr);

        // The first tap plays step 1, "on"; the next goes back round to step 0, "off".
        EXPECT_FALSE(room.LightOn());
        room.t.Tap(room.Find("Main/Lamp")->GetRect());
        EXPECT_TRUE(room.LightOn());
        room.t.Tap(room.Find("Main/Lamp")->GetRect());
        EXPECT_FALSE(room.LightOn());
        room.t.Tap(room.Find("Main/Lamp")->GetRect());
        EXPECT_TRUE(room.LightOn());

        // The cup follows the finger along the table but never off it.
        const Vector2 start = room.Screen("Main/Cup");
        room.t.Drag(start, start + Vector2{-150.f, 0.f}, 20);
        room.t.StepSeconds(0.2f);
        EXPECT_NEAR(room.Screen("Main/Cup").x, start.x - 150.f, 2.f);
        room.t.Drag(room.Screen("Main/Cup"), room.Screen("Main/Cup") + Vector2{0.f, 600.f}, 20);
        room.t.StepSeconds(0.2f);
        const Platform::ElementRect* table = room.Find("Main/Table")->GetRect();
        EXPECT_TRUE(table->ContainsScreenPoint(room.Screen("Main/Cup")));
        cupAt = room.Find("Main/Cup")->GetRect()->AnchoredPosition();
        room.t.KeyDown(Platform::Key::S);  // saved, as in a development build
    }
    // After a restart on the same data folder: the lamp at its step and the cup where it was put.
    GuideRoom again(designer, data);
    ASSERT_TRUE(again.t.World().LoadSceneNow("lamp_room"));
    again.t.StepSeconds(0.3f);
    EXPECT_EQ(again.Find("Main/Lamp")->GetComponent<Brisolen::Zarlo::ZrlTappable>()->CurrentIndex(), 1);
    EXPECT_NEAR(again.Find("Main/Cup")->GetRect()->AnchoredPosition().x, cupAt.x, 1.f);
    EXPECT_NEAR(again.Find("Main/Cup")->GetRect()->AnchoredPosition().y, cupAt.y, 1.f);
    EXPECT_TRUE(again.LightOn());  // what the lamp's activator showed is kept too
}
