#include "zarlo/components/ResizeableImage.h"

#include <gtest/gtest.h>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "support/RoomObjects.h"
#include "support/RoomWorld.h"
#include "zarlo/components/ZrlDraggable.h"

using Brisolen::Zarlo::ResizeableImage;
using Platform::SceneObject;
using Platform::Vector2;

// Each side of the touch area is the visible image's, raised to at least 50.
TEST(ResizeableImageTest, TouchAreaTakesTheImageSizeWithSidesOfAtLeastFifty) {
    struct Case {
        Vector2 reference, expected;
    };
    const Case cases[] = {
        {{30.f, 80.f}, {50.f, 80.f}},   {{80.f, 30.f}, {80.f, 50.f}}, {{10.f, 0.f}, {50.f, 50.f}},
        {{120.f, 90.f}, {120.f, 90.f}}, {{50.f, 50.f}, {50.f, 50.f}},
    };
    Testing::TestWorld tw;
    SceneObject* canvas = tw.MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.x);
        SceneObject* look = tw.MakeObject("Look", canvas, {0.f, 0.f}, c.reference);
        SceneObject* touch = tw.MakeObject("Touch", look, {0.f, 0.f}, {7.f, 7.f});
        ResizeableImage r;
        r.m_reference = look->AddComponent<Platform::Image>();
        r.m_target = touch->AddComponent<Platform::Image>();
        r.Resize();
        EXPECT_EQ(touch->GetRect()->RectSize(), c.expected);
        EXPECT_EQ(look->GetRect()->RectSize(), c.reference);
    }
    // Either image missing: nothing changes.
    SceneObject* touch = tw.MakeObject("Touch", canvas, {0.f, 0.f}, {7.f, 7.f});
    ResizeableImage r;
    r.m_target = touch->AddComponent<Platform::Image>();
    r.Resize();
    EXPECT_EQ(touch->GetRect()->RectSize(), (Vector2{7.f, 7.f}));
}

// A draggable enlarges its touch area when the room starts, so the grab works off the image.
TEST(ResizeableImageTest, DraggableResizesItsTouchAreaAtRoomStart) {
    Testing::RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* pin = Testing::AddRoomObject(main, "Pin", {0.f, 0.f}, {30.f, 80.f});
        SceneObject* touch = Testing::AddPlainElement(pin, "Touch", {0.f, 0.f}, {1.f, 1.f});
        auto* d = pin->AddComponent<Brisolen::Zarlo::ZrlDraggable>();
        d->m_tapArea.m_reference = pin->GetComponent<Platform::Image>();
        d->m_tapArea.m_target = touch->AddComponent<Platform::Image>();
    });
    ASSERT_TRUE(t.Start("room"));
    EXPECT_EQ(t.Find("Pin/Touch")->GetRect()->RectSize(), (Vector2{50.f, 80.f}));
    // 22 units right of the pin's centre: outside the pin's own image, inside the touch area.
    const Vector2 p = t.Find("Pin")->GetRect()->WorldPosition() + Vector2{22.f, 0.f};
    t.Press(p);
    t.Move(p + Vector2{12.f, 0.f});
    t.Move(p + Vector2{60.f, 0.f});
    t.Release(p + Vector2{60.f, 0.f});
    EXPECT_EQ(t.Find("Pin")->GetRect()->AnchoredPosition(), (Vector2{60.f, 0.f})) << "under the finger";
}
