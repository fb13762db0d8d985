/*
 * Runs the room checks on scene text assembled from a few JSON pieces, and compares the findings
 * with the text, place and severity expected. RoomParts holds a room with nothing to report; a
 * test alters a piece, and Check reads the resulting text into a list of objects and hands its
 * roots to CheckRoom without playing the scene. Objects outside the canvas have a check of their
 * own, tested on objects built in code. The last tests load the same kind of text as a live scene
 * through PlayedRoom, and look for the warnings in the world's log.
 */
#include "zarlo/checks/RoomChecks.h"

#include <gtest/gtest.h>

#include "platform/ElementRect.h"
#include "platform/Resources.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"
#include "tween/TweenComponents.h"
#include "zarlo/objects/ZrlObject.h"

namespace {

using Brisolen::Zarlo::RoomLintFinding;

// A room with every part it needs; each case takes one thing out or puts one mistake in.
struct RoomParts {
    // The comma belongs to the piece, here at its end and in controller and starter at their
    // start, so that a piece set to "" leaves valid JSON behind.
    std::string engine = R"({ "prefab": "prefabs/systems/engine" },)";
    // Has no comma at either end, as it is the whole content of Main's children: a case either
    // replaces it or appends "," and another object. The lamp's 100 x 100 stays above the 96 x 96
    // touch minimum, and its click sound keeps the silent tap finding away.
    std::string things = R"(
        { "name": "Lamp", "rect": { "size": [100, 100] },
          "components": [ { "type": "Image" }, { "type": "ZrlObject" },
                          { "type": "ZrlTappable", "m_tapData": [ { "m_senderId": "lamp", "m_eventId": "ev_lamp", "m_sfxs": [ { "m_sfxName": "click" } ] } ] } ] })";
    std::string controller = R"(,
        { "name": "GameController", "components": [ { "type": "ZrlGameController", "m_screenId": "room", "m_mainScreen": "@/Canvas/Main" } ] })";
    std::string starter = R"(,
        { "name": "SceneStarter", "components": [ { "type": "SceneStarter", "m_sceneControllerObjs": ["@/Canvas/GameController"] } ] })";

    // Main is closed before controller and starter are added, so those two become its siblings
    // under Canvas. That is what makes the paths @/Canvas/Main and @/Canvas/GameController in the
    // pieces resolve.
    std::string Text() const {
        return R"({ "name": "room", "objects": [ )" + engine + R"(
            { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ],
              "children": [ { "name": "Main", "children": [ )" +
               things + " ] }" + controller + starter + " ] } ] }";
    }
};

// The findings are returned by value, since the world and the objects they were made from end with
// this call. A text that can't be read fails the test here, so a typing mistake in a case is not
// taken for a finding. The roots are plain pointers into objects, which has to live until
// CheckRoom is done.
std::vector<RoomLintFinding> Check(const RoomParts& parts, bool listed = false) {
    Testing::TestWorldOptions o;
    o.contentRoot = BRISOLEN_SOURCE_DIR "/content";
    Testing::TestWorld t(o);
    Brisolen::Scene::Install(t.World());
    Platform::ObjectList objects(Platform::ObjectList::Kind::Templates);
    std::vector<Brisolen::Scene::SceneError> errors;
    EXPECT_TRUE(Brisolen::Scene::ReadScene("room.scene.json", parts.Text(), objects, &errors));
    for (const auto& e : errors) ADD_FAILURE() << "the case's file itself is wrong: " << e.Message();
    std::vector<Platform::SceneObject*> roots;
    for (const auto& r : objects.Objects()) roots.push_back(r.get());
    Brisolen::Zarlo::RoomCheckOptions options;
    options.listed = listed;
    Platform::Resources& res = t.World().GetResources();
    // Answers from the real content folder: folder "sounds" and clip "click" look for sounds/click
    // with the ending .wav, and an empty result means there is no such sound. It holds res by
    // reference, so it can only be called while the world exists.
    options.hasSound = [&res](const std::string& folder, const std::string& clip) {
        return !res.FindFile(folder + "/" + clip, {".wav"}).empty();
    };
    return Brisolen::Zarlo::CheckRoom(roots, options);
}

// The ground the single-mistake cases stand on: if the unchanged parts gave a finding, each count
// of one below would be off.
TEST(RoomChecks, AWholeRoomHasNothingToReport) {
    const auto findings = Check(RoomParts{});
    for (const auto& f : findings) ADD_FAILURE() << f.Text();
}

TEST(RoomChecks, EachMistakeIsOneFindingAtItsPlace) {
    // Left open inside the components list, so each use has to add its components and then close
    // with "] }". An appended object shares the name of the default lamp, and so its path
    // /Canvas/Main/Lamp too.
    const std::string lamp = R"({ "name": "Lamp", "rect": { "size": [100, 100] }, "components": [ )";
    struct Case {
        const char* what;
        RoomParts parts;
        bool isError;
        const char* text;  // the finding's Text(), in part
    };
    std::vector<Case> cases;
    // Starts each case from fresh default parts, so that no change carries over from one case to
    // the next.
    auto add = [&cases](const char* what, auto change, bool isError, const char* text) {
        RoomParts p;
        change(p);
        cases.push_back({what, p, isError, text});
    };
    add(
        "no engine", [](RoomParts& p) { p.engine = ""; }, true,
        "/: the room has no engine root; add {\"prefab\": \"prefabs/systems/engine\"}");
    // The default starter names @/Canvas/GameController, which goes away with the controller. It
    // is pointed at Main instead, an object that still exists, so the missing controller stays the
    // only mistake.
    add(
        "no game controller",
        [](RoomParts& p) {
            p.controller = "";
            p.starter =
                R"(, { "name": "SceneStarter", "components": [ { "type": "SceneStarter", "m_sceneControllerObjs": ["@/Canvas/Main"] } ] })";
        },
        true, "/: the room has no ZrlGameController");
    add(
        "no scene starter", [](RoomParts& p) { p.starter = ""; }, true, "/: the room has no SceneStarter");
    // The room has both a starter and a controller here, so neither counts as missing; what is
    // found is that the two are not connected, and it is reported at the controller.
    add(
        "starter names another object",
        [](RoomParts& p) {
            p.starter =
                R"(, { "name": "SceneStarter", "components": [ { "type": "SceneStarter", "m_sceneControllerObjs": ["@/Canvas/Main"] } ] })";
        },
        true, "/Canvas/GameController: ZrlGameController: no SceneStarter names this object in m_sceneControllerObjs");
    add(
        "no main screen",
        [](RoomParts& p) {
            p.controller =
                R"(, { "name": "GameController", "components": [ { "type": "ZrlGameController", "m_screenId": "room" } ] })";
        },
        true, "/Canvas/GameController: ZrlGameController.m_mainScreen: is not set");
    // The trigger's own side, shelf_top, matches the area declared just above it, so only the
    // other side is reported. The message lists the areas that do exist, which shows the two
    // swapped letters.
    add(
        "trigger naming an area nobody has",
        [&lamp](RoomParts& p) {
            p.things += "," + lamp + R"({ "type": "Image" }, { "type": "ZrlObject" }, { "type": "ZrlCollider",
                "m_colliders": [ { "m_id": "shelf_top", "m_area": "@." } ],
                "m_collisionTriggers": [ { "m_colliderId": "shelf_top", "m_otherColliderId": "shelf_tpo" } ] } ] })";
        },
        true,
        "ZrlCollider.m_collisionTriggers[0].m_otherColliderId: no collider of the room has an area \"shelf_tpo\"; the "
        "room's areas are \"shelf_top\"");
    // Replaces the lamp instead of adding to it. A sound that is named but not found gives this
    // one error, without a second finding that the tap is silent.
    add(
        "sound the content does not hold",
        [&lamp](RoomParts& p) {
            p.things = lamp + R"({ "type": "Image" }, { "type": "ZrlObject" },
                { "type": "ZrlTappable", "m_tapData": [ { "m_eventId": "ev", "m_sfxs": [ { "m_sfxName": "clik" } ] } ] } ] })";
        },
        true, "/Canvas/Main/Lamp: ZrlTappable.m_tapData[0].m_sfxs[0].m_sfxName: no sound \"clik\" in \"sounds\"");
    // Neither the object nor Main and Canvas above it carry a ZrlObject, and the one on the
    // default lamp beside it does not count.
    add(
        "behaviour without a make-believe object",
        [&lamp](RoomParts& p) { p.things += "," + lamp + R"({ "type": "Image" }, { "type": "ZrlActivator" } ] })"; },
        true, "/Canvas/Main/Lamp: ZrlActivator: has no ZrlObject on its object or above it");
    add(
        "draggable that catches no touches",
        [&lamp](RoomParts& p) {
            p.things +=
                "," + lamp +
                R"({ "type": "Image", "catchesTouches": false }, { "type": "ZrlObject" }, { "type": "ZrlDraggable" } ] })";
        },
        true, "/Canvas/Main/Lamp: ZrlDraggable: nothing on this object catches touches");
    add(
        "tap with no sound and no motion",
        [&lamp](RoomParts& p) {
            p.things =
                lamp +
                R"({ "type": "Image" }, { "type": "ZrlObject" }, { "type": "ZrlTappable", "m_tapData": [ { } ] } ] })";
        },
        false, "/Canvas/Main/Lamp: ZrlTappable: answers a touch with no sound and no motion");
    add(
        "draggable silent until the finger moves",
        [&lamp](RoomParts& p) {
            p.things += "," + lamp + R"({ "type": "Image" }, { "type": "ZrlObject" },
                { "type": "ZrlDraggable", "m_beginDragSfx": { "m_sfxName": "click" } } ] })";
        },
        false, "/Canvas/Main/Lamp: ZrlDraggable: answers a press with nothing until the finger moves");
    // One short side is enough: 220 is well over 96, but 70 is not. The press sound is there so
    // that the draggable is not also reported as silent.
    add(
        "target smaller than a finger",
        [](RoomParts& p) {
            p.things =
                R"({ "name": "Crayon", "rect": { "size": [70, 220] }, "components": [ { "type": "Image" }, { "type": "ZrlObject" },
                { "type": "ZrlDraggable" }, { "type": "ZrlTouchAnswer", "m_pressSfx": { "m_sfxName": "click" } } ] })";
        },
        false, "/Canvas/Main/Crayon: ZrlDraggable: can be touched over 70 x 220 canvas units, less than 96 x 96");
    // Takes three things together: something to drag, a way out, and a controller without
    // m_buttonLayer, which the default one lacks. The door's 128 x 128 and the press sound keep
    // the size and silence findings out.
    add(
        "way out where a dropped thing covers it",
        [&lamp](RoomParts& p) {
            p.things += "," + lamp + R"({ "type": "Image" }, { "type": "ZrlObject" }, { "type": "ZrlDraggable" },
                { "type": "ZrlTouchAnswer", "m_pressSfx": { "m_sfxName": "click" } } ] },
                { "name": "Door", "rect": { "size": [128, 128] }, "components": [ { "type": "Image" }, { "type": "ZrlObject" },
                { "type": "ZrlNavigatorScene", "m_navSceneEvs": [ { "m_eventId": "ev_go", "m_sceneId": "map" } ] } ] })";
        },
        false,
        "/Canvas/Main/Door: ZrlNavigatorScene: a way out of a room with things to drag, and "
        "ZrlGameController.m_buttonLayer is not set");

    // The count is asserted because findings[0] is read next; a wrong count ends the test and
    // prints the texts that were found. Exactly one also proves that a mistake does not set off
    // further findings.
    for (const Case& c : cases) {
        const auto findings = Check(c.parts);
        ASSERT_EQ(findings.size(), 1u) << c.what << ": " << ::testing::PrintToString([&] {
            std::vector<std::string> t;
            for (const auto& f : findings) t.push_back(f.Text());
            return t;
        }());
        EXPECT_EQ(findings[0].isError, c.isError) << c.what;
        EXPECT_NE(findings[0].Text().find(c.text), std::string::npos) << c.what << ": " << findings[0].Text();
    }
}

// Without any of a room's parts a scene is a room only when a build list names it: a file of
// loose objects is left alone.
TEST(RoomChecks, ASceneWithoutPartsIsARoomOnlyWhenListed) {
    RoomParts loose;
    loose.engine = loose.controller = loose.starter = "";
    loose.things = R"({ "name": "Toy", "components": [ { "type": "ZrlObject" }, { "type": "ZrlDraggable" } ] })";
    EXPECT_TRUE(Check(loose).empty());
    // The same text gives nothing when unlisted, not even the toy's own mistake. Listed, it gives
    // the three missing parts first and then the toy, and the indexes below rely on that order.
    std::vector<std::string> texts;
    for (const auto& f : Check(loose, true)) texts.push_back(f.Text());
    ASSERT_EQ(texts.size(), 4u) << ::testing::PrintToString(texts);
    EXPECT_NE(texts[0].find("no engine root"), std::string::npos);
    EXPECT_NE(texts[1].find("no ZrlGameController"), std::string::npos);
    EXPECT_NE(texts[2].find("no SceneStarter"), std::string::npos);
    EXPECT_NE(texts[3].find("Toy: ZrlDraggable: nothing on this object catches touches"), std::string::npos);
}

// The canvas of 1280 x 720 reaches 640 to each side of its middle and 360 up and down. With half a
// size of 50, OnTheEdge starts at 610 and still shows, FarRight starts at 1950, and Below ends at
// -450, under -360.
TEST(RoomChecks, AnObjectWhollyOutsideTheCanvasIsFound) {
    Testing::TestWorld t;
    Platform::SceneObject* canvas = t.MakeCanvas();
    auto add = [canvas](const char* name, Platform::Vector2 pos) {
        Platform::SceneObject* o = canvas->AddChild(std::make_unique<Platform::SceneObject>(name));
        o->GetRect()->SetSize({100.f, 100.f});
        o->GetRect()->SetAnchoredPosition(pos);
        o->AddComponent<Brisolen::Zarlo::ZrlObject>();
    };
    add("Inside", {0.f, 0.f});
    add("OnTheEdge", {660.f, 0.f});  // half a width past the right edge: partly seen
    add("FarRight", {2000.f, 0.f});
    add("Below", {0.f, -500.f});
    add("SlidesIn", {2000.f, 100.f});
    canvas->Find("SlidesIn")->AddComponent<Brisolen::Tween::TweenMove>();  // may be brought in: left alone
    const auto findings = Brisolen::Zarlo::CheckOffCanvas({canvas}, {1280.f, 720.f});
    std::vector<std::string> paths;
    for (const auto& f : findings) paths.push_back(f.objectPath);
    EXPECT_EQ(paths, (std::vector<std::string>{canvas->Path() + "/FarRight", canvas->Path() + "/Below"}));
    // The comparison above lets the test go on when it fails, so this stops it before findings[0]
    // is read from an empty list.
    ASSERT_FALSE(findings.empty());
    EXPECT_FALSE(findings[0].isError);
    EXPECT_NE(findings[0].Text().find("lies wholly outside the canvas"), std::string::npos);
}

// The tap entry names no sound, which alone would give the "no sound and no motion" finding; the
// tween on the same object counts as the motion.
TEST(RoomChecks, ATapWithATweenAnswersWithoutASound) {
    RoomParts p;
    p.things =
        R"({ "name": "Lamp", "rect": { "size": [100, 100] }, "components": [ { "type": "Image" }, { "type": "ZrlObject" },
        { "type": "ZrlTappable", "m_tapData": [ { "m_eventId": "ev" } ] },
        { "type": "TweenScale", "m_tweenData": { "m_id": "tw_pop" }, "m_scaleData": [ { "m_scale": [1.2, 1.2] } ] } ] })";
    const auto findings = Check(p);
    for (const auto& f : findings) ADD_FAILURE() << f.Text();
}

}  // namespace

namespace {

// The room of a file, played in a world of the shipped content: its log after two visits.
struct PlayedRoom {
    Testing::TestWorld t{Options()};
    std::string text;

    static Testing::TestWorldOptions Options() {
        Testing::TestWorldOptions o;
        o.contentRoot = BRISOLEN_SOURCE_DIR "/content";
        return o;
    }
    // The scene builder keeps this object's address and reads text at each load, so a PlayedRoom
    // must stay where it was made. The builder ignores the scene's name: whichever scene is loaded
    // is built from this text, and room.scene.json is just the name that warnings begin with.
    explicit PlayedRoom(std::string sceneText) : text(std::move(sceneText)) {
        Brisolen::Scene::Install(t.World());
        t.World().Scenes().SetSceneBuilder([this](const std::string&, Platform::ObjectList& into) {
            return Brisolen::Scene::ReadScene("room.scene.json", text, into);
        });
    }
    void Visit() {
        EXPECT_TRUE(t.World().LoadSceneNow("room"));
        t.Step(3);
    }
};

TEST(RoomChecks, WhatMakesARoomPlayOtherwiseIsToldAsEachVisitStarts) {
    RoomParts parts;
    // The lamp's own activator listens for its tap as if it came from elsewhere; its trigger
    // names an area no collider has; its second step's sound is misspelt.
    parts.things = R"(
        { "name": "Lamp", "rect": { "size": [100, 100] },
          "components": [ { "type": "Image" }, { "type": "ZrlObject" },
                          { "type": "ZrlTappable", "m_tapData": [
                              { "m_senderId": "lamp", "m_eventId": "ev_lamp", "m_sfxs": [ { "m_sfxName": "click" } ] },
                              { "m_senderId": "lamp", "m_eventId": "ev_lamp", "m_sfxs": [ { "m_sfxName": "clik" } ] } ] },
                          { "type": "ZrlActivator", "m_visibilityEv": [ { "m_type": "Global", "m_senderId": "lamp", "m_eventId": "ev_lamp", "m_flag": true } ] },
                          { "type": "ZrlCollider", "m_colliders": [ { "m_id": "lamp_foot", "m_area": "@." } ],
                            "m_collisionTriggers": [ { "m_colliderId": "lamp_foot", "m_otherColliderId": "tabel",
                                                       "m_senderEv": { "m_senderId": "lamp", "m_eventId": "ev_on_table" } } ] } ] })";
    PlayedRoom room(parts.Text());
    room.Visit();
    const std::string wrongScope =
        "warning: room.scene.json: /Canvas/Main/Lamp: ZrlActivator.m_visibilityEv[0]: no sender in the room raises "
        "\"ev_lamp\" "
        "(Global, sender \"lamp\"); it comes as Internal from /Canvas/Main/Lamp: set m_type to \"Internal\"";
    const std::string area =
        "ZrlCollider.m_collisionTriggers[0].m_otherColliderId: no collider of the room has an area \"tabel\"";
    const std::string sound =
        "ZrlTappable.m_tapData[1].m_sfxs[0].m_sfxName: no sound \"clik\" in \"sounds\" of the content folders; did you "
        "mean \"click\"?";
    // The log is kept between visits, so a warning given once per visit counts 1 here and 2 after
    // the second.
    EXPECT_EQ(room.t.Log().Count(wrongScope), 1u);
    EXPECT_EQ(room.t.Log().Count(area), 1u);
    EXPECT_EQ(room.t.Log().Count(sound), 1u);
    // Only what plays otherwise is told: the sender of the wrongly scoped event is not also
    // told that nobody receives it, and senders nobody hears are left to validate.
    EXPECT_FALSE(room.t.Log().Contains("nobody in the room receives"));
    room.Visit();
    EXPECT_EQ(room.t.Log().Count(wrongScope), 2u);
    EXPECT_EQ(room.t.Log().Count(sound), 2u);
}

// The default lamp raises ev_lamp and nothing in the room listens for it, so this also holds that
// an unheard sender gives no warning in play.
TEST(RoomChecks, AWholeRoomPlaysWithoutWarnings) {
    PlayedRoom room(RoomParts{}.Text());
    room.Visit();
    EXPECT_FALSE(room.t.Log().Contains("warning: "));
}

}  // namespace
