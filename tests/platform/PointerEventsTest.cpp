/*
 * Sends presses, moves and releases through a TestWorld and compares the exact order of events
 * that the triggers receive. Box makes an element with an Image that can be hit, and
 * Recorder.Attach gives it a trigger that writes each event into one shared list, so the order
 * between different objects is checked too. Positions passed to Box are offsets from the parent's
 * centre; positions passed to Press and Tap are screen pixels, with the canvas centre at (640,
 * 360). A missing event is as much a failure as an extra one.
 */
#include "platform/PointerEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Graphic.h"
#include "support/TestWorld.h"

using namespace Platform;
using Testing::TestWorld;

namespace {

// Records every event kind a trigger receives, as "<object>:<kind>".
struct Recorder {
    std::vector<std::string> events;
    // Adds one entry for each kind from 0 to 5, using the number both as the enum value and as the
    // index of its name. The callbacks keep this and o, so the recorder and the object must
    // outlive any event sent to the trigger.
    PointerEventTrigger* Attach(SceneObject* o) {
        auto* t = o->AddComponent<PointerEventTrigger>();
        for (std::size_t k = 0; k <= 5; ++k) {
            PointerEventTrigger::Entry e{static_cast<PointerEventType>(k), {}};
            e.callback.Add([this, o, k](const PointerEventData&) {
                events.push_back(o->Name() + ":" + EnumInfoOf(PointerEventType{}).entries[k].name);
            });
            t->triggers.push_back(std::move(e));
        }
        return t;
    }
};

// The members are built in the order declared, so t has to stay ahead of canvas, which is made
// from it.
struct PointerFixture : ::testing::Test {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    Recorder rec;
    SceneObject* Box(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size = {100, 100}) {
        SceneObject* o = t.MakeObject(name, parent, pos, size);
        o->AddComponent<Image>();
        return o;
    }
};

}  // namespace

TEST_F(PointerFixture, DragStartsBeyondTenPixels) {
    SceneObject* a = Box("a", canvas, {0, 0});
    rec.Attach(a);
    const Vector2 c{640, 360};
    t.Press(c);
    t.Move({c.x + 9, c.y});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a:PointerDown"}));
    // At 11 pixels the drag begins, and the same move also delivers the first Drag; the move to 12
    // gives the second. A release over the same element still counts as a click after a drag, and
    // EndDrag comes last.
    t.Move({c.x + 11, c.y});
    t.Move({c.x + 12, c.y});
    t.Release({c.x + 12, c.y});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a:PointerDown", "a:BeginDrag", "a:Drag", "a:Drag", "a:PointerUp",
                                                    "a:PointerClick", "a:EndDrag"}));
}

TEST_F(PointerFixture, ClickOnlyOnTheSameTarget) {
    rec.Attach(Box("a", canvas, {-200, 0}));
    rec.Attach(Box("b", canvas, {200, 0}));
    t.Press({440, 360});
    // The release is 400 pixels from the press with no Move between, so it starts the drag itself.
    // The press went to a, so a gets the PointerUp and the EndDrag, nobody gets a click, and b
    // hears nothing.
    t.Release({840, 360});
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"a:PointerDown", "a:BeginDrag", "a:Drag", "a:PointerUp", "a:EndDrag"}));
}

TEST_F(PointerFixture, TopmostWinsAndTriggersBubble) {
    SceneObject* parent = Box("parent", canvas, {0, 0}, {300, 300});
    rec.Attach(parent);
    SceneObject* child = Box("child", parent, {0, 0});  // no trigger: its parent's receives
    (void)child;
    SceneObject* cover = Box("cover", canvas, {100, 0});
    rec.Attach(cover);
    t.Tap({640, 360});
    // The parent spans 490 to 790 across and the cover 690 to 790, so both lie under x = 740; the
    // cover is the later sibling and wins.
    t.Tap({740, 360});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"parent:PointerDown", "parent:PointerUp", "parent:PointerClick",
                                                    "cover:PointerDown", "cover:PointerUp", "cover:PointerClick"}));
}

TEST_F(PointerFixture, MasksGroupsAndTouchCatchers) {
    SceneObject* mask = t.MakeObject("mask", canvas, {0, 0}, {100, 100});
    mask->AddComponent<RectMask>();
    // The image spans 440 to 840 across but the mask shows only 590 to 690, so the tap at x = 800
    // is on the image and must still miss.
    SceneObject* clipped = Box("clipped", mask, {0, 0}, {400, 100});  // reaches past the mask
    rec.Attach(clipped);
    SceneObject* group = t.MakeObject("group", canvas, {0, 200}, {100, 100});
    auto* g = group->AddComponent<OpacityGroup>();
    SceneObject* grouped = Box("grouped", group, {0, 0});
    rec.Attach(grouped);
    SceneObject* ghost = Box("ghost", canvas, {0, -200});
    ghost->GetComponent<Image>()->SetCatchesTouches(false);
    rec.Attach(ghost);

    t.Tap({640, 360});  // inside the mask
    t.Tap({800, 360});  // on the clipped image, outside its mask
    t.Tap({640, 560});
    // The next tap repeats the one before it, so the group's setting alone makes the difference.
    g->SetBlocksTouches(false);
    t.Tap({640, 560});
    t.Tap({640, 160});
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"clipped:PointerDown", "clipped:PointerUp", "clipped:PointerClick",
                                        "grouped:PointerDown", "grouped:PointerUp", "grouped:PointerClick"}));
}

TEST_F(PointerFixture, RotatedElementHitExactly) {
    SceneObject* a = Box("a", canvas, {0, 0}, {200, 20});
    // Turned, the box covers about 630 to 650 across and 260 to 460 up, so the tap at (640, 450)
    // hits only because of the rotation.
    a->GetRect()->SetRotation({0, 0, 90});
    rec.Attach(a);
    t.Tap({740, 360});  // inside the unrotated rectangle, outside the rotated one
    t.Tap({640, 450});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a:PointerDown", "a:PointerUp", "a:PointerClick"}));
}

TEST_F(PointerFixture, InactiveAndHigherCanvasOrder) {
    SceneObject* low = Box("low", canvas, {0, 0});
    rec.Attach(low);
    SceneObject* top = t.MakeCanvas({1280, 720}, 5);
    top->SetName("Top");
    SceneObject* over = Box("over", top, {0, 0});
    rec.Attach(over);
    t.Tap({640, 360});
    // Once the upper box is off, the same tap must fall through its canvas to the one below.
    over->SetActive(false);
    t.Tap({640, 360});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"over:PointerDown", "over:PointerUp", "over:PointerClick",
                                                    "low:PointerDown", "low:PointerUp", "low:PointerClick"}));
}
