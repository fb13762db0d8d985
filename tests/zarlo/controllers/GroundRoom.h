#pragma once
// A side-on room for falling tests: a floor across the screen at y -300 (its top at -280), a
// shelf on the right, and toys that fall, land and keep their depth order. Canvas units are
// screen pixels here (the canvas is the screen's size), the canvas centre is (0, 0).
#include <string>

#include "support/RoomObjects.h"
#include "zarlo/components/DragRoom.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/components/ZrlGravityable.h"
#include "zarlo/components/ZrlGroundable.h"
#include "zarlo/components/ZrlLayerable.h"
#include "zarlo/controllers/ZrlGroundController.h"

namespace GroundTesting {

inline constexpr float kFloorTop = -280.f;

// A groundable strip whose own rect is its catching area.
inline Platform::SceneObject* AddGround(Platform::SceneObject* parent, const std::string& name, Platform::Vector2 pos,
                                        Platform::Vector2 size) {
    Platform::SceneObject* g = Testing::AddRoomObject(parent, name, pos, size);
    g->AddComponent<Brisolen::Zarlo::ZrlGroundable>()->m_groundArea = g->GetRect();
    return g;
}

// A 100 x 100 toy that can be dragged, falls and is layered by its own rect.
inline Platform::SceneObject* AddToy(Platform::SceneObject* parent, const std::string& name, Platform::Vector2 pos,
                                     bool saveable = false) {
    Platform::SceneObject* toy = Testing::AddRoomObject(parent, name, pos, {100.f, 100.f}, saveable);
    toy->AddComponent<Brisolen::Zarlo::ZrlDraggable>();
    toy->AddComponent<Brisolen::Zarlo::ZrlGravityable>();
    toy->AddComponent<Brisolen::Zarlo::ZrlLayerable>()->m_layerableArea = toy->GetRect();
    return toy;
}

struct GroundRoom : DragTesting::DragRoom {
    // Floor from x -640 to 400 (the right edge of the screen has no floor).
    void BuildFloor(Platform::SceneObject* main) { AddGround(main, "Floor", {-120.f, -300.f}, {1040.f, 40.f}); }

    Brisolen::Zarlo::ZrlGravityable* Gravity(const std::string& path) const {
        return Comp<Brisolen::Zarlo::ZrlGravityable>(path);
    }
    Brisolen::Zarlo::ZrlGroundController* Ground() const {
        return t.Controller()->GetComponentController<Brisolen::Zarlo::ZrlGroundController>();
    }
    // Picks the thing up with the finger, carries it so that its centre is at `to` (canvas
    // units), and, unless told otherwise, lets go there.
    void Carry(const std::string& path, Platform::Vector2 to, bool release = true) {
        Grab(Screen(path));
        MoveBy(to - Pos(path));
        if (release) Release();
    }
    // Steps until the thing has landed (at most `limit` frames); the number of frames stepped.
    int StepUntilLanded(const std::string& path, int limit = 300) {
        int frames = 0;
        while (!Gravity(path)->BeganLanded() && frames < limit) {
            t.Step();
            ++frames;
        }
        return frames;
    }
    // Steps until the thing has settled (no longer under gravity); the number of frames stepped.
    int StepUntilSettled(const std::string& path, int limit = 600) {
        int frames = 0;
        while (Gravity(path)->ShouldFall() && frames < limit) {
            t.Step();
            ++frames;
        }
        return frames;
    }
};

}  // namespace GroundTesting
