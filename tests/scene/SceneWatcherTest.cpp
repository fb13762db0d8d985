/*
 * Edits files under a loaded room and checks what the SceneWatcher makes of it. WatchedRoom writes
 * a room with nested prefabs, loads it, then creates the watcher; the tests change files on disk
 * and call Poll, or Advance with frame time. Unchanged leaves everything as it was, Reloaded means
 * the room was saved through beforeReload and built anew, and Refused means the new files could
 * not be used and the running scene stays.
 */
#include "scene/SceneWatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "SceneProbe.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "scene/SceneFile.h"
#include "support/RoomSounds.h"
#include "support/TestWorld.h"

using Brisolen::Scene::SceneWatcher;
using Outcome = Brisolen::Scene::SceneWatcher::Outcome;
using Platform::SceneObject;
using SceneTests::SceneProbe;
using Testing::TestWorld;

namespace {

// A room of one cup, whose lid comes from a prefab that holds a knob from another prefab.
std::string RoomText(const std::string& cupLabel) {
    // The label goes into the JSON as it is, so it must not hold quotes or backslashes. The quote
    // just before the raw text's closing parenthesis opens the JSON string, and the one after the
    // label closes it.
    return R"({"name": "room", "objects": [{"name": "Cup", "components": [{"type": "SceneProbe", "m_label": ")" +
           cupLabel + R"("}], "children": [{"prefab": "prefabs/lid", "name": "Lid"}]}]})";
}

std::string LidText(const std::string& label) {
    return R"({"name": "Lid", "components": [{"type": "SceneProbe", "m_label": ")" + label +
           R"("}], "children": [{"prefab": "prefabs/knob"}]})";
}

std::string KnobText(const std::string& label) {
    // The object is named Knob whatever file the text goes into, so an unnamed instance of the
    // saucer prefab is found as "Knob" too.
    return R"({"name": "Knob", "components": [{"type": "SceneProbe", "m_label": ")" + label + R"("}]})";
}

struct WatchedRoom {
    TestWorld t;
    // Declared after the world and so destroyed before it, since the watcher is built on that
    // world.
    std::unique_ptr<SceneWatcher> watcher;
    int saves = 0;

    WatchedRoom() {
        Brisolen::Scene::Install(t.World());
        t.WriteContent("scenes/room.scene.json", RoomText("one"));
        t.WriteContent("prefabs/lid.prefab.json", LidText("plain"));
        t.WriteContent("prefabs/knob.prefab.json", KnobText("round"));
        t.WriteContent("prefabs/spoon.prefab.json", KnobText("spoon"));
        // A prefab of an earlier scene, cached but not used by this one.
        EXPECT_NE(t.World().GetResources().LoadPrefab("prefabs/spoon"), nullptr);
        EXPECT_TRUE(t.World().LoadSceneNow("room"));
        watcher = std::make_unique<SceneWatcher>(t.World());
        // The lambda holds this, so the struct must stay where it was built. The count shows
        // whether an edit got as far as leaving the room, which a refused one must not.
        watcher->beforeReload = [this] { ++saves; };
    }
    // Looked up anew at each call, because a reload replaces the objects and an old pointer would
    // no longer name the one in the scene.
    SceneObject* Cup() { return t.World().Scenes().ActiveScene().FindRoot("Cup"); }
    std::string Label(const char* path) {
        SceneObject* cup = Cup();
        // An empty path means the cup itself. A missing object or probe gives "(none)", so a
        // failed check shows text instead of crashing on null.
        SceneObject* o = cup && *path ? cup->Find(path) : cup;
        SceneProbe* probe = o ? o->GetComponent<SceneProbe>() : nullptr;
        return probe ? probe->m_label : "(none)";
    }
};

}  // namespace

TEST(SceneWatcher, AnEditedSceneOrPrefabIsPlayedAgainAsAFreshVisit) {
    WatchedRoom r;
    EXPECT_EQ(r.watcher->Poll(), Outcome::Unchanged);
    // Kept only to compare addresses; it is not followed after the reload, which may have freed
    // the object.
    SceneObject* before = r.Cup();

    r.t.WriteContent("scenes/room.scene.json", RoomText("two"));
    EXPECT_EQ(r.watcher->Poll(), Outcome::Reloaded);
    EXPECT_NE(r.Cup(), before) << "new objects, not the old ones edited";
    EXPECT_EQ(r.Label(""), "two");
    EXPECT_EQ(r.Cup()->GetComponent<SceneProbe>()->awakes, 1);
    EXPECT_EQ(r.saves, 1) << "the room is saved before it is left";
    EXPECT_EQ(r.t.Log().Count("scenes/room.scene.json changed: room is played again"), 1u);
    // The reload also takes the new file as the known state, or later polls would play the room
    // again without an edit.
    EXPECT_EQ(r.watcher->Poll(), Outcome::Unchanged);

    r.t.WriteContent("prefabs/lid.prefab.json", LidText("striped"));
    EXPECT_EQ(r.watcher->Poll(), Outcome::Reloaded);
    EXPECT_EQ(r.Label("Lid"), "striped") << "the prefab is read again";
    EXPECT_EQ(r.Label("Lid/Knob"), "round");

    // A prefab inside a prefab: the outer one is built again with the new inner one.
    r.t.WriteContent("prefabs/knob.prefab.json", KnobText("square"));
    EXPECT_EQ(r.watcher->Poll(), Outcome::Reloaded);
    EXPECT_EQ(r.Label("Lid/Knob"), "square");
    // One save for each of the three reloads; the Unchanged polls between them add none.
    EXPECT_EQ(r.saves, 3);
    EXPECT_TRUE(r.t.Log().Errors().empty());
}

TEST(SceneWatcher, NothingHappensUntilAFileTheSceneUsesChangesAndAPollIsDue) {
    WatchedRoom r;
    SceneObject* before = r.Cup();
    r.t.WriteContent("scenes/room.scene.json", RoomText("one"));      // saved again, bytes unchanged
    r.t.WriteContent("prefabs/spoon.prefab.json", KnobText("bent"));  // not used by the room
    EXPECT_EQ(r.watcher->Poll(), Outcome::Unchanged);
    EXPECT_EQ(r.Cup(), before);

    // Polls follow frame time.
    r.t.WriteContent("scenes/room.scene.json", RoomText("two"));
    // Time adds up over calls: the first step reaches 0.6 of the interval and is not due, the
    // second makes 1.2 and polls. The edit is already on disk at the first step, so only time
    // holds it back.
    EXPECT_EQ(r.watcher->Advance(SceneWatcher::kPollEvery * 0.6f), Outcome::Unchanged);
    EXPECT_EQ(r.Label(""), "one");
    EXPECT_EQ(r.watcher->Advance(SceneWatcher::kPollEvery * 0.6f), Outcome::Reloaded);
    EXPECT_EQ(r.Label(""), "two");
    EXPECT_EQ(r.saves, 1);
}

TEST(SceneWatcher, AnEditWithErrorsIsReportedOnceAndTheScenePlaysOn) {
    const struct {
        const char* what;
        const char* file;
        std::string text;
        const char* reported;
    } cases[] = {
        {"not JSON", "scenes/room.scene.json", "{\"objects\": [", "scenes/room.scene.json:1:"},
        {"unknown field", "scenes/room.scene.json",
         R"({"objects": [{"name": "Cup", "components": [{"type": "SceneProbe", "m_lable": "x"}]}]})",
         "SceneProbe.m_lable"},
        {"broken prefab", "prefabs/lid.prefab.json", R"({"name": "Lid", "components": [{"type": "Teapot"}]})",
         "unknown component type \"Teapot\""},
        {"broken inner prefab", "prefabs/knob.prefab.json", R"({"name": "Knob", "components": [{"type": "Teapot"}]})",
         "unknown component type \"Teapot\""},
    };
    for (const auto& c : cases) {
        WatchedRoom r;
        SceneObject* before = r.Cup();
        r.t.WriteContent(c.file, c.text);
        EXPECT_EQ(r.watcher->Poll(), Outcome::Refused) << c.what;
        // The same address as before: the new files are tried before the old scene is left, so a
        // refused edit costs the player nothing.
        EXPECT_EQ(r.Cup(), before) << c.what;
        EXPECT_EQ(r.Label(""), "one") << c.what;
        EXPECT_EQ(r.saves, 0) << c.what << ": nothing is left or saved";
        EXPECT_EQ(r.t.Log().Count(c.reported), 1u) << c.what;
        EXPECT_EQ(r.t.Log().Count(std::string(c.file) + " changed ("), 1u) << c.what << ": the summary names the file";

        EXPECT_EQ(r.watcher->Poll(), Outcome::Unchanged) << c.what << ": the same broken file is not tried again";
        // All three files are put right, whichever one the case broke. The label "mended" differs
        // from "one", so the check can tell a reload from the old scene playing on.
        r.t.WriteContent("scenes/room.scene.json", RoomText("mended"));
        r.t.WriteContent("prefabs/lid.prefab.json", LidText("plain"));
        r.t.WriteContent("prefabs/knob.prefab.json", KnobText("round"));
        EXPECT_EQ(r.watcher->Poll(), Outcome::Reloaded) << c.what;
        EXPECT_EQ(r.Label(""), "mended") << c.what;
        EXPECT_EQ(r.Label("Lid/Knob"), "round") << c.what;
    }
}

TEST(SceneWatcher, APrefabFileWrittenAfterTheSceneThatNamesItIsPickedUp) {
    WatchedRoom r;
    const std::string withSaucer =
        R"({"name": "room", "objects": [{"name": "Cup", "components": [{"type": "SceneProbe",)"
        R"( "m_label": "on a saucer"}], "children": [{"prefab": "prefabs/saucer"}]}]})";
    r.t.WriteContent("scenes/room.scene.json", withSaucer);
    // The scene text is well formed; the missing prefab refuses it. After that only the prefab
    // file is written, so the watcher must also look out for files that were named but not there.
    EXPECT_EQ(r.watcher->Poll(), Outcome::Refused);
    EXPECT_EQ(r.t.Log().Count("no prefab \"prefabs/saucer\""), 1u);
    r.t.WriteContent("prefabs/saucer.prefab.json", KnobText("saucer"));
    EXPECT_EQ(r.watcher->Poll(), Outcome::Reloaded);
    EXPECT_EQ(r.Label(""), "on a saucer");
    EXPECT_EQ(r.Label("Knob"), "saucer");
}

TEST(SceneWatcher, AMissingSceneFileKeepsTheSceneAndIsWatchedOn) {
    WatchedRoom r;
    std::filesystem::remove(r.t.ContentRoot() + "/scenes/room.scene.json");
    // A deleted file is handled like a broken one, with a refusal and not a reload into an empty
    // room.
    EXPECT_EQ(r.watcher->Poll(), Outcome::Refused);
    EXPECT_EQ(r.Label(""), "one");
    EXPECT_EQ(r.t.Log().Count("scenes/room.scene.json cannot be read as a scene"), 1u);
    r.t.WriteContent("scenes/room.scene.json", RoomText("back"));
    EXPECT_EQ(r.watcher->Poll(), Outcome::Reloaded);
    EXPECT_EQ(r.Label(""), "back");
}

// A picture or a sound the room uses is a file of the room too: a changed picture is shown by
// the room played again, a changed sound is what the clip plays from then on.
TEST(SceneWatcher, AChangedPictureOrSoundPlaysTheRoomAgainWithTheNewFile) {
    WatchedRoom r;
    const auto svg = [](int width) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"10\"/>";
    };
    r.t.WriteContent("sprites/cup.svg", svg(10));
    r.t.WriteContent("sounds/clink.wav", Testing::SilentWavClip(0.5f));
    Platform::Resources& res = r.t.World().GetResources();
    // The two pointers fare differently after an edit. LoadSprite gives a new object and leaves
    // this one at width 10, while the clip is refilled in place, so clink, taken here, later shows
    // the new 1.5 seconds.
    const Platform::Sprite* oldCup = res.LoadSprite("sprites/cup");
    Platform::AudioClip* clink = res.LoadAudioClip("sounds/clink");
    ASSERT_NE(oldCup, nullptr);
    ASSERT_NE(clink, nullptr);
    EXPECT_EQ(r.watcher->Poll(), Outcome::Unchanged) << "pictures and sounds first loaded are only noted";

    // A later write time whatever the file system's clock grain.
    const auto touch = [&r](const std::string& file) {
        const std::string path = r.t.World().GetResources().FindFile(file, {""});
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    };
    r.t.WriteContent("sprites/cup.svg", svg(30));
    touch("sprites/cup.svg");
    EXPECT_EQ(r.watcher->Poll(), Outcome::Reloaded);
    const Platform::Sprite* newCup = res.LoadSprite("sprites/cup");
    ASSERT_NE(newCup, nullptr);
    EXPECT_EQ(newCup->size.x, 30.f);
    EXPECT_EQ(oldCup->size.x, 10.f) << "the old picture stays alive for what still shows it";
    EXPECT_EQ(r.t.Log().Count("cup.svg changed: room is played again"), 1u);

    r.t.WriteContent("sounds/clink.wav", Testing::SilentWavClip(1.5f));
    touch("sounds/clink.wav");
    EXPECT_EQ(r.watcher->Poll(), Outcome::Reloaded);
    EXPECT_EQ(res.LoadAudioClip("sounds/clink"), clink) << "the same clip, which the sound tables hold";
    EXPECT_NEAR(clink->duration, 1.5f, 0.01f);
}
