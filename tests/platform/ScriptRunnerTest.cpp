/*
 * Checks scripted runs from text to touches. ParseScript turns text into steps that remember their
 * file and line, LoadScript does the same for a file and those it includes, and ScriptRunner
 * carries the steps out on a world. The runner advances frames and reaches things such as
 * screenshots, languages and the screen size through hooks, so a test can count frames, record
 * requests or leave a hook out. A step that fails ends the run with an error that starts with its
 * file and line.
 */
#include "platform/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "support/TestWorld.h"

using namespace Platform;
using Testing::TestWorld;

namespace {

TEST(ParseScriptTest, ReadsEveryStepAndSkipsCommentsAndBlankLines) {
    Script s;
    std::string error;
    ASSERT_TRUE(
        ParseScript("# a tour\n\ntap @/Canvas/Cup\npress @/Canvas/Cup 1.5  # hold\n"
                    "drag @/Canvas/Cup @/Canvas/Table 0.5\nwait 1\nkey S\nscene kitchen\nscreenshot a.png\n",
                    "tour.txt", s, error))
        << error;
    ASSERT_EQ(s.steps.size(), 7u);
    EXPECT_EQ(s.steps[0].kind, ScriptStep::Kind::Tap);
    EXPECT_EQ(s.steps[0].line, 3);
    // The remark after the number has to be cut off before the arguments are read.
    EXPECT_EQ(s.steps[1].seconds, 1.5f);
    EXPECT_EQ(s.steps[2].target2, "@/Canvas/Table");
    EXPECT_EQ(s.steps[4].key, Key::S);
    EXPECT_EQ(s.steps[5].target, "kitchen");
    EXPECT_EQ(s.steps[6].target, "a.png");
}

TEST(ParseScriptTest, ABadLineIsNamedByFileAndNumber) {
    // Covers unknown steps, targets without the @, missing, extra or malformed arguments, a
    // negative wait, picture names that leave the folder or are not .png, sizes that are not two
    // sensible numbers, and an include whose file does not exist.
    const char* bad[] = {
        "jump @/A",
        "tap Canvas/A",
        "press @/A",
        "press @/A soon",
        "drag @/A @/B",
        "wait -1",
        "key Hyper",
        "screenshot ../x.png",
        "screenshot shot.jpg",
        "scene",
        "tap @/A @/B",
        "lang",
        "lang fr de",
        "size 1024",
        "size 8x8",
        "size 1024x768x2",
        "size 0x-768",
        "include",
        "include none.txt",
        "tap-if-shown Canvas/A",
        "tap-whenever-shown @/A @/B",
    };
    for (const char* line : bad) {
        Script s;
        std::string error;
        EXPECT_FALSE(ParseScript(std::string("wait 1\n") + line + "\n", "t.txt", s, error)) << line;
        EXPECT_EQ(error.rfind("t.txt:2: ", 0), 0u) << error;
    }
}

// A canvas of boxes and a runner that steps it.
struct Runs {
    // The members below are built in this order and depend on it: canvas and runner both use t.
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    std::vector<std::string> events, shots;
    // The hooks and the box callbacks hold this, so a Runs must stay at its address; copying or
    // moving one would leave them pointing at the old object.
    ScriptRunner runner{t.World(),
                        {[this] { t.Step(); },
                         [this](const std::string& f) {
                             shots.push_back(f);
                             return true;
                         },
                         t.Dt()}};

    // A box that records its events and follows drags.
    SceneObject* Box(const std::string& name, Vector2 pos) {
        SceneObject* o = t.MakeObject(name, canvas, pos, {80, 80});
        o->AddComponent<Image>();
        auto* trig = o->AddComponent<PointerEventTrigger>();
        for (auto kind : {PointerEventType::PointerDown, PointerEventType::PointerUp, PointerEventType::PointerClick,
                          PointerEventType::Drag}) {
            PointerEventTrigger::Entry e{kind, {}};
            // The drag's delta is in screen pixels, as world positions are, so adding it keeps the
            // box under the pointer.
            e.callback.Add([this, o, kind](const PointerEventData& d) {
                events.push_back(o->Name() + ":" + EnumInfoOf(kind).entries[static_cast<std::size_t>(kind)].name);
                if (kind == PointerEventType::Drag)
                    o->GetRect()->SetWorldPosition(o->GetRect()->WorldPosition() + d.delta);
            });
            trig->triggers.push_back(std::move(e));
        }
        return o;
    }
    bool Run(const std::string& text, std::string& error) {
        Script s;
        // A parse error stops before the runner is touched, and both stages report through the
        // same string.
        return ParseScript(text, "run.txt", s, error) && runner.Run(s, error);
    }
};

// ::testing::Test has a Run of its own, so without the using line the name would be ambiguous in
// the tests.
struct RunFixture : ::testing::Test, Runs {
    using Runs::Run;
};

TEST_F(RunFixture, TapPressAndDragActAtElementCentres) {
    Box("Cup", {-200, 0});
    SceneObject* table = t.MakeObject("Table", canvas, {250, 100}, {10, 10});
    std::string error;
    ASSERT_TRUE(Run("tap @/Canvas/Cup\n", error)) << error;
    EXPECT_EQ(events, (std::vector<std::string>{"Cup:PointerDown", "Cup:PointerUp", "Cup:PointerClick"}));
    events.clear();

    const long long before = t.World().FrameCount();
    ASSERT_TRUE(Run("press @/Canvas/Cup 0.5\n", error)) << error;
    // At 60 frames a second the half-second hold takes 30 frames; the other 2 are what a plain tap
    // costs.
    EXPECT_EQ(t.World().FrameCount() - before, 2 + 30);
    events.clear();

    // The cup follows the pointer, so it ends at the table's centre only if the drag runs from
    // centre to centre. One Drag for each of the 30 frames shows that the movement is spread over
    // the whole time.
    ASSERT_TRUE(Run("drag @/Canvas/Cup @/Canvas/Table 0.5\n", error)) << error;
    const Vector2 cup = canvas->Find("Cup")->GetRect()->WorldPosition();
    const Vector2 goal = table->GetRect()->WorldPosition();
    EXPECT_NEAR(cup.x, goal.x, 0.5f);
    EXPECT_NEAR(cup.y, goal.y, 0.5f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Cup:Drag"), 30);
}

TEST_F(RunFixture, AStepThatNamesNoElementStopsTheRunAtItsLine) {
    Box("Cup", {0, 0});
    std::string error;
    // The first two steps are valid and do run; the third stops the run, so the screenshot after
    // it is never asked for.
    EXPECT_FALSE(Run("tap @/Canvas/Cup\nwait 0.1\ntap @/Canvas/Saucer\nscreenshot never.png\n", error));
    EXPECT_EQ(error, "run.txt:3: no element at @/Canvas/Saucer");
    EXPECT_TRUE(shots.empty());
    // The far end of a drag is looked up as well, and is named in the error when it is missing.
    EXPECT_FALSE(Run("drag @/Canvas/Cup @/Nowhere 1\n", error));
    EXPECT_EQ(error, "run.txt:1: no element at @/Nowhere");
}

// A touch a child's finger could not make stops the run at its own step, and nothing is touched.
TEST(ScriptTouchTest, ATouchOnAHiddenOrCoveredElementStopsTheRunAtItsLine) {
    struct Case {
        const char* name;
        std::function<void(Runs&, SceneObject& cup)> make;
        const char* expected;  // the error after "run.txt:2: @/Canvas/Cup "
    };
    const std::vector<Case> cases = {
        {"switched off", [](Runs&, SceneObject& cup) { cup.SetActive(false); },
         "is hidden: it or a parent is switched off"},
        {"parent switched off", [](Runs&, SceneObject& cup) { cup.Parent()->SetActive(false); },
         "is hidden: it or a parent is switched off"},
        {"transparent", [](Runs&, SceneObject& cup) { cup.Parent()->AddComponent<OpacityGroup>()->SetAlpha(0.f); },
         "is hidden: an opacity group on it or above it is at alpha 0"},
        {"covered",
         [](Runs& r, SceneObject&) {
             // By now r.canvas is the group, so the lid lands on the cup at the same place and
             // size, and as a later sibling it lies on top.
             r.Box("Lid", {0, 0});
         },
         "is covered by @/Canvas/Group/Lid"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps a switched-off or covered cup from carrying over into
        // the next.
        Runs r;
        SceneObject* group = r.t.MakeObject("Group", r.canvas, {0, 0}, {400, 400});
        r.canvas = group;  // the cup, and a lid over it, inside the group
        SceneObject* cup = r.Box("Cup", {0, 0});
        c.make(r, *cup);
        for (const std::string step :
             {"tap @/Canvas/Group/Cup", "press @/Canvas/Group/Cup 0.1", "drag @/Canvas/Group/Cup @/Canvas/Group 0.1"}) {
            std::string error;
            EXPECT_FALSE(r.Run("wait 0.1\n" + step + "\n", error)) << c.name << ": " << step;
            EXPECT_EQ(error, std::string("run.txt:2: @/Canvas/Group/Cup ") + c.expected) << c.name;
        }
        // The lid records events too, so this also shows that a refused touch was not passed on to
        // whatever covered the cup.
        EXPECT_TRUE(r.events.empty()) << c.name;
    }
}

TEST_F(RunFixture, AnEmptyMarkIsAPlaceAndAPartOrHolderOfTheElementMayTakeItsTouch) {
    SceneObject* cup = Box("Cup", {0, 0});
    SceneObject* label = t.MakeObject("Label", cup, {0, 0}, {20, 20});
    label->AddComponent<Image>()->catchesTouches = false;  // the cup beneath takes the touch
    t.MakeObject("Mark", canvas, {0, 0}, {10, 10});        // a place under the cup
    std::string error;
    // The label is part of the cup, so the cup may take its touch. The mark has no graphic and
    // stands only for a position, so the cup lying over it is no error, and the drag starts on the
    // cup.
    ASSERT_TRUE(Run("tap @/Canvas/Cup/Label\ndrag @/Canvas/Mark @/Canvas/Cup 0.1\n", error)) << error;
    EXPECT_EQ(events.front(), "Cup:PointerDown");
}

// A prompt that comes in some runs only: answered when it is there, at no cost when it is not.
TEST_F(RunFixture, TapIfShownWaitsForAFadeAndPassesOverWhatIsNotShown) {
    SceneObject* prompt = Box("Prompt", {0, 0});
    auto* fade = prompt->AddComponent<OpacityGroup>();
    fade->SetAlpha(0.f);
    prompt->SetActive(false);
    std::string error;
    long long before = t.World().FrameCount();
    // One prompt is switched off and the other does not exist; neither may cost a frame or end the
    // run.
    ASSERT_TRUE(Run("tap-if-shown @/Canvas/Prompt\ntap-if-shown @/Canvas/Nothing\n", error)) << error;
    EXPECT_EQ(t.World().FrameCount(), before);
    EXPECT_TRUE(events.empty());

    prompt->SetActive(true);  // on, fading in over half a second
    float alpha = 0.f;
    // This runner has its own frame hook, which raises the opacity by 2 / 60 before each step, so
    // the fade takes about 30 frames of the run itself. The fixture's runner would step the world
    // without ever moving the fade.
    ScriptRunner fading{t.World(),
                        {[&] {
                             alpha = std::min(1.f, alpha + 2.f * t.Dt());
                             fade->SetAlpha(alpha);
                             t.Step();
                         },
                         {},
                         t.Dt()}};
    Script s;
    ASSERT_TRUE(ParseScript("tap-if-shown @/Canvas/Prompt\n", "run.txt", s, error));
    ASSERT_TRUE(fading.Run(s, error)) << error;
    // The clamp in the hook makes exactly 1 the end value, so the fade can be compared without a
    // tolerance.
    EXPECT_EQ(alpha, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"Prompt:PointerDown", "Prompt:PointerUp", "Prompt:PointerClick"}));
}

TEST_F(RunFixture, TapWheneverShownAnswersAPromptThatComesUpBeforeATouch) {
    Box("Cup", {0, 0});
    SceneObject* prompt = Box("Prompt", {0, 0});  // over the cup once it comes up
    prompt->SetActive(false);
    // Box adds its entries in the order down, up, click, drag, so index 2 is the click. The
    // recording callback stays in place beside this one. If the click did not hide the prompt, it
    // would go on covering the cup.
    prompt->GetComponent<PointerEventTrigger>()->triggers[2].callback.Add(
        [prompt](const PointerEventData&) { prompt->SetActive(false); });
    std::string error;
    const long long before = t.World().FrameCount();
    ASSERT_TRUE(Run("tap-whenever-shown @/Canvas/Prompt\ntap @/Canvas/Cup\n", error)) << error;
    // These are the frames of the tap on the cup alone.
    EXPECT_EQ(t.World().FrameCount() - before, 2);  // nothing waited for while it is not there
    events.clear();
    prompt->SetActive(true);
    Script s;
    // The first line only sets up the watch for the rest of the script; the prompt, already up, is
    // answered once and before the cup is touched, which the order of events confirms.
    ASSERT_TRUE(ParseScript("tap-whenever-shown @/Canvas/Prompt\nwait 0.1\ntap @/Canvas/Cup\n", "run.txt", s, error));
    ASSERT_TRUE(runner.Run(s, error)) << error;
    EXPECT_EQ(events, (std::vector<std::string>{"Prompt:PointerDown", "Prompt:PointerUp", "Prompt:PointerClick",
                                                "Cup:PointerDown", "Cup:PointerUp", "Cup:PointerClick"}));
    EXPECT_FALSE(prompt->Active());
}

TEST_F(RunFixture, WaitKeySceneAndScreenshotSteps) {
    // Returning false tells the world that there is no such scene, which is what the "attic" step
    // below runs into.
    t.World().Scenes().SetSceneBuilder([](const std::string& name, ObjectList& into) {
        if (name != "kitchen") return false;
        into.Add(std::make_unique<SceneObject>("Kitchen"));
        return true;
    });
    std::string error;
    const long long before = t.World().FrameCount();
    ASSERT_TRUE(Run("wait 1.0\nkey S\n", error)) << error;
    // One second is 60 frames, and the key step takes 1 more.
    EXPECT_EQ(t.World().FrameCount() - before, 61);
    // This still holds after the run because no frame is stepped once the key's own frame is done.
    EXPECT_TRUE(t.World().KeyWentDown(Key::S));
    // The new scene has to be in place before the next step starts, or the tap would find no
    // Kitchen.
    ASSERT_TRUE(Run("scene kitchen\nscreenshot k.png\ntap @/Kitchen\n", error)) << error;
    EXPECT_EQ(t.World().Scenes().ActiveSceneName(), "kitchen");
    EXPECT_EQ(shots, std::vector<std::string>{"k.png"});
    EXPECT_FALSE(Run("scene attic\n", error));
    EXPECT_EQ(error, "run.txt:1: scene could not be loaded: attic");
}

TEST_F(RunFixture, ALangStepGoesThroughTheHookAndStopsTheRunWhenItFails) {
    std::string error;
    EXPECT_FALSE(Run("lang fr\n", error));  // this runner has no hook
    EXPECT_EQ(error, "run.txt:1: this run cannot switch languages");
    std::vector<std::string> asked;
    ScriptRunner::Hooks hooks{[this] { t.Step(); }, {}, t.Dt()};
    hooks.lang = [&](const std::string& code, std::string& why) {
        asked.push_back(code);
        // The reason is filled in for every code, even those that succeed, so the runner must go
        // by the returned value and not by whether the text is empty.
        why = "no language " + code;
        return code != "xx";
    };
    ScriptRunner withLang(t.World(), hooks);
    Script s;
    ASSERT_TRUE(ParseScript("lang ar\nlang xx\nlang fr\n", "run.txt", s, error)) << error;
    EXPECT_FALSE(withLang.Run(s, error));
    EXPECT_EQ(error, "run.txt:2: no language xx");
    // "fr" is absent because the failure at "xx" ended the run before the third step.
    EXPECT_EQ(asked, (std::vector<std::string>{"ar", "xx"}));
}

TEST_F(RunFixture, ASizeStepResizesTheScreenAndTheCanvasFollows) {
    Box("Cup", {0, 0});
    std::vector<std::pair<int, int>> asked;
    ScriptRunner::Hooks hooks{[this] { t.Step(); }, {}, t.Dt()};
    hooks.size = [&](int w, int h, std::string&) {
        asked.push_back({w, h});
        // The hook does the resizing itself; the runner only passes the numbers on and reports a
        // failure.
        t.World().SetScreenSize(w, h);
        return true;
    };
    ScriptRunner sized(t.World(), hooks);
    Script s;
    std::string error;
    ASSERT_TRUE(ParseScript("size 1920x1080\n", "run.txt", s, error)) << error;
    ASSERT_TRUE(sized.Run(s, error)) << error;
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1920, 1080}}));
    Vector2 centre;
    // Before the step the centre was at (640, 360), so this also shows that the canvas was laid
    // out again for 1920x1080.
    ASSERT_TRUE(ElementCentre(t.World(), "@/Canvas/Cup", centre));
    EXPECT_NEAR(centre.x, 960.f, 0.5f);  // the middle of the new screen
    EXPECT_NEAR(centre.y, 540.f, 0.5f);
    EXPECT_FALSE(Run("size 1024x768\n", error));  // a runner without the hook
    EXPECT_EQ(error, "run.txt:1: this run cannot resize its screen");
}

TEST_F(RunFixture, AQuitEndsTheRunBeforeTheNextFrameAsDone) {
    // No scene can be loaded here, so if the scene step were reached after the quit, the run would
    // fail with an error.
    t.World().Scenes().SetSceneBuilder([](const std::string&, ObjectList&) { return false; });
    int frames = 0;
    bool quit = false;
    ScriptRunner::Hooks hooks{[&] {
                                  ++frames;
                                  // True only on the third frame. A runner that stepped once more
                                  // would see it turn false again, so the quit has to be noticed
                                  // straight after the frame that raised it.
                                  quit = frames == 3;
                              },
                              [this](const std::string& f) {
                                  shots.push_back(f);
                                  return true;
                              },
                              t.Dt()};
    hooks.quit = [&] { return quit; };
    ScriptRunner quitting(t.World(), hooks);
    Script s;
    std::string error;
    // The window closes in the wait: the scene that follows is not reported as missing, and
    // nothing after it runs.
    ASSERT_TRUE(ParseScript("wait 1\nscene attic\nscreenshot after.png\n", "run.txt", s, error)) << error;
    // Being closed counts as success; Quit is how a caller tells it from a script that ran to its
    // end.
    EXPECT_TRUE(quitting.Run(s, error)) << error;
    EXPECT_TRUE(quitting.Quit());
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(shots.empty());
}

TEST(LoadScriptTest, IncludedStepsComeInPlaceAndNameTheirOwnFile) {
    const std::string dir = Testing::MakeTempFolder("script-include");
    // Makes the folders on the way and replaces a file that is already there, which the second
    // bad.txt below relies on.
    auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
        std::ofstream(dir + "/" + name) << text;
    };
    write("tour.txt", "wait 1\ninclude rooms/kitchen.txt\nkey S\n");
    // An include is looked up from the folder of the file that names it, so ../bad.txt leads from
    // rooms back to the top folder.
    write("rooms/kitchen.txt", "# the kitchen\nscene kitchen\ninclude ../bad.txt\n");
    write("bad.txt", "wait 2\njump @/A\n");
    Script s;
    std::string error;
    EXPECT_FALSE(LoadScript(dir + "/tour.txt", s, error));
    // The mistake is two includes deep, yet the error gives the innermost file and the line within
    // that file.
    EXPECT_NE(error.find("bad.txt:2: unknown step: jump"), std::string::npos) << error;
    write("bad.txt", "wait 2\n");
    ASSERT_TRUE(LoadScript(dir + "/tour.txt", s, error)) << error;
    // The steps are wait 1, scene kitchen, wait 2 and key S. Since s was also passed to the failed
    // load above, a count of 4 shows that nothing from that attempt is left in it.
    ASSERT_EQ(s.steps.size(), 4u);
    EXPECT_EQ(s.steps[1].target, "kitchen");
    EXPECT_NE(s.steps[1].file.find("kitchen.txt"), std::string::npos);
    EXPECT_EQ(s.steps[1].line, 2);
    EXPECT_EQ(s.steps[2].seconds, 2.f);
    EXPECT_EQ(s.steps[3].key, Key::S);
    write("loop.txt", "include loop.txt\n");  // a script that includes itself stops at the depth limit
    EXPECT_FALSE(LoadScript(dir + "/loop.txt", s, error));
    EXPECT_NE(error.find("more than 8 deep"), std::string::npos) << error;
    EXPECT_FALSE(LoadScript(dir + "/none.txt", s, error));
    std::filesystem::remove_all(dir);
}

}  // namespace
