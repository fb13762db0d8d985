// The playroom of the example content, played by its own script: where everything ended, in
// the same run and after the game is started afresh on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "platform/SceneObject.h"
#include "platform/ScriptRunner.h"
#include "scene/SceneFile.h"
#include "support/ExampleRoom.h"
#include "support/TestWorld.h"
#include "zarlo/components/ZrlCanvas.h"
#include "zarlo/components/ZrlGravityable.h"
#include "zarlo/components/ZrlRenderer.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"

namespace fs = std::filesystem;
using Brisolen::ElementRectExtensions;
using Brisolen::Zarlo::ZrlObject;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

// The floor's catching top is at y -270..-260; things resting on it reach into it by less than
// one step of falling.
constexpr float kFloorTop = -260.f;

struct Playroom : Testing::ExampleRoom {
    explicit Playroom(const std::string& dataFolder) : ExampleRoom("playroom", dataFolder) {}
    bool Load() { return ExampleRoom::Load(0.3f); }
    // Runs the room's own script; the error, or empty.
    std::string PlayScript() {
        Platform::Script script;
        std::string error;
        if (!Platform::LoadScript(BRISOLEN_SOURCE_DIR "/content/examples/scripts/playroom.txt", script, error))
            return error;
        Platform::ScriptRunner runner(t.World(),
                                      {[this] { t.Step(); }, [](const std::string&) { return true; }, t.Dt()});
        return runner.Run(script, error) ? "" : error;
    }
    Brisolen::Zarlo::ZrlGameController* Controller() {
        for (auto& root : t.World().Scenes().ActiveScene().Objects())
            if (SceneObject* gc = root->Find("GameController"))
                return gc->GetComponent<Brisolen::Zarlo::ZrlGameController>();
        return nullptr;
    }
    ZrlObject* Obj(const std::string& id) { return Controller()->GetObjectById(id); }
    SceneObject* Main() { return Controller()->m_mainScreen; }
    Vector2 Pos(const std::string& id) { return Obj(id)->RootRect()->AnchoredPosition(); }
    float Bottom(const std::string& id) { return Pos(id).y - ElementRectExtensions::HalfHeight(Obj(id)->RootRect()); }
    bool Shown(const std::string& id) { return Obj(id)->Platform::Component::Owner()->Active(); }
    template <class T>
    T* Comp(const std::string& id) {
        return Obj(id)->ComponentSystem().GetComponent<T>();
    }
    int PaintedDots() {
        int n = 0;
        for (auto* d : Comp<Brisolen::Zarlo::ZrlCanvas>("Paper")->Dots()) n += d->Owner()->Active() ? 1 : 0;
        return n;
    }
};

// What the script leaves: the block on the floor below where it was let go, the sun back on
// the shelf at full size, the crayon on the floor, two balls out and one in the basket, two
// stars and a painted line. Everything at rest.
struct Expected {
    Vector2 block, crayon;
    int dots = 0;
    std::vector<Vector2> stamps;
};

Expected CheckEnd(Playroom& room) {
    Expected e;
    // Let go below the mark (a drag may trail the finger by the gesture's start threshold).
    EXPECT_NEAR(room.Pos("Block").x, -40.f, 35.f);
    EXPECT_LE(room.Bottom("Block"), kFloorTop);
    EXPECT_GT(room.Bottom("Block"), kFloorTop - 30.f);
    EXPECT_EQ(room.Pos("Sun"), (Vector2{-330.f, 97.f}));
    EXPECT_EQ(ElementRectExtensions::Scale(room.Obj("Sun")->RootRect()), (Vector2{1.f, 1.f}));
    EXPECT_FALSE(room.Obj("Sun")->IsDestroyed);
    EXPECT_EQ(room.Obj("Sun")->RootRect()->ParentRect(), room.Main()->GetRect());
    EXPECT_LE(room.Bottom("Crayon"), kFloorTop);
    EXPECT_TRUE(room.Shown("Ball1"));
    EXPECT_TRUE(room.Shown("Ball2"));
    EXPECT_FALSE(room.Shown("Ball3"));
    for (const char* id : {"Block", "Sun", "Crayon"})
        EXPECT_FALSE(room.Comp<Brisolen::Zarlo::ZrlGravityable>(id)->ShouldFall()) << id;
    e.block = room.Pos("Block");
    e.crayon = room.Pos("Crayon");
    e.dots = room.PaintedDots();
    EXPECT_GE(e.dots, 10);  // a line, not a dot
    for (SceneObject* s : room.Comp<Brisolen::Zarlo::ZrlRenderer>("StickerSheet")->Stamps())
        e.stamps.push_back(s->GetRect()->AnchoredPosition());
    EXPECT_EQ(e.stamps, (std::vector<Vector2>{{-50.f, 30.f}, {50.f, -40.f}}));
    return e;
}

void CheckSame(Playroom& room, const Expected& e) {
    // Saved positions are whole units.
    EXPECT_NEAR(room.Pos("Block").x, e.block.x, 1.f);
    EXPECT_NEAR(room.Pos("Block").y, e.block.y, 1.f);
    EXPECT_NEAR(room.Pos("Crayon").y, e.crayon.y, 1.f);
    EXPECT_TRUE(room.Shown("Ball1"));
    EXPECT_TRUE(room.Shown("Ball2"));
    EXPECT_FALSE(room.Shown("Ball3"));
    EXPECT_EQ(room.PaintedDots(), e.dots);
    std::vector<Vector2> stamps;
    for (SceneObject* s : room.Comp<Brisolen::Zarlo::ZrlRenderer>("StickerSheet")->Stamps())
        stamps.push_back(s->GetRect()->AnchoredPosition());
    EXPECT_EQ(stamps, e.stamps);
}

}  // namespace

TEST(PlayroomExample, ScriptLeavesEverythingInPlaceAcrossAReloadAndARestart) {
    const std::string data = Testing::MakeTempFolder("nestwick-playroom");
    Expected end;
    {
        Playroom room(data);
        ASSERT_TRUE(room.Load());
        ASSERT_TRUE(room.t.Log().Errors().empty()) << room.t.Log().Errors().front();
        ASSERT_EQ(room.PlayScript(), "");
        // The script ends in the room loaded again after its save.
        end = CheckEnd(room);
        EXPECT_TRUE(room.t.Log().Errors().empty()) << room.t.Log().Errors().front();
    }
    {
        Playroom room(data);  // a fresh start on the same data folder
        ASSERT_TRUE(room.Load());
        CheckSame(room, end);
        EXPECT_TRUE(room.t.Log().Errors().empty()) << room.t.Log().Errors().front();
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}
