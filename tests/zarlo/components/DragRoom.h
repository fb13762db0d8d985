#pragma once
// A room for drag tests: sounds "pick" and "drop", every event written down with its object
// and scope, and a finger that grabs an object without moving it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ElementRect.h"
#include "support/RoomObjects.h"
#include "support/RoomSounds.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlCollisionController.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"

namespace DragTesting {

// How far, in screen pixels, the finger nudges to begin a drag (the platform begins one beyond
// 10 pixels from the press).
inline constexpr float kNudge = 12.f;

struct DragRoom : ::testing::Test {
    std::vector<std::string> heard;
    Testing::RoomWorld t;
    Testing::RoomSounds sounds{t, {"pick", "drop"}};

    void SetUp() override {
        Testing::HearingProbe::Listen(&heard);
        t.extraSystems = {sounds.Template()};
    }
    void TearDown() override { Testing::HearingProbe::Listen(nullptr); }

    void Run(Testing::RoomWorld::RoomBuilder builder) {
        t.AddRoom("room", std::move(builder));
        ASSERT_TRUE(t.Start("room"));
        heard.clear();
        sounds.Clear();
    }
    Brisolen::Zarlo::ZrlObject* Obj(const std::string& path) const {
        return t.Find(path)->GetComponent<Brisolen::Zarlo::ZrlObject>();
    }
    template <class T>
    T* Comp(const std::string& path) const {
        return t.Find(path)->GetComponent<T>();
    }
    Platform::Vector2 Pos(const std::string& path) const { return t.Find(path)->GetRect()->AnchoredPosition(); }
    Platform::Vector2 Screen(const std::string& path) const { return t.Find(path)->GetRect()->WorldPosition(); }
    std::size_t Tasks() const {
        return t.Controller()->GetComponentController<Brisolen::Zarlo::ZrlCollisionController>()->TaskCount();
    }

    // Presses at p and begins a drag there without moving anything: the drag begins a nudge
    // away and the step back lies within the gesture handler's 20-pixel swipe threshold, so
    // from now on every move to a point beyond that threshold moves the object by exactly the
    // finger's motion since p.
    void Grab(Platform::Vector2 p) {
        m_finger = p;
        t.Press(p);
        t.Move(p + Platform::Vector2{kNudge, 0.f});
        t.Move(p);
    }
    // Moves the finger by d from where it last was.
    void MoveBy(Platform::Vector2 d) {
        m_finger = m_finger + d;
        t.Move(m_finger);
    }
    void Release() { t.Release(m_finger); }

private:
    Platform::Vector2 m_finger{0.f, 0.f};
};

}  // namespace DragTesting
