#pragma once
// A room for the tests of event-driven components: a "Remote" object that raises events as
// the test asks (sender id "remote"), an "Ear" that writes down what it hears, sounds, and a
// second room to leave to and come back from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ElementRect.h"
#include "support/RoomObjects.h"
#include "support/RoomSounds.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlObject.h"

namespace EventTesting {

using Strings = std::vector<std::string>;

// A Global rule for an event of the remote.
template <class R = Brisolen::Zarlo::BaseReceiverEv>
R FromRemote(const std::string& eventId) {
    R r;
    r.m_type = Brisolen::Zarlo::EventScope::Global;
    r.m_eventId = eventId;
    r.m_senderId = "remote";
    return r;
}

struct EventRoom : ::testing::Test {
    Testing::RoomWorld t;
    Testing::RoomSounds sounds{t, {"creak", "click", "ding"}, 8};
    Strings heard;

    void SetUp() override { Testing::HearingProbe::Listen(&heard); }
    void TearDown() override { Testing::HearingProbe::Listen(nullptr); }

    // Builds the room around what the test adds (the remote and the ear come first).
    void Open(Testing::RoomWorld::RoomBuilder builder) {
        t.extraSystems = {sounds.Template()};
        t.AddRoom("room", [builder](Platform::SceneObject* main) {
            Testing::AddRoomObject(main, "Remote", {-600.f, 330.f}, {10.f, 10.f});
            Testing::AddRoomObject(main, "Ear", {-630.f, -350.f}, {1.f, 1.f})->AddComponent<Testing::HearingProbe>();
            builder(main);
        });
        t.AddRoom("hall", [](Platform::SceneObject*) {});
        ASSERT_TRUE(t.Start("room"));
    }
    void Send(const std::string& eventId) {
        t.Controller()->BroadcastEvent(Obj("Remote"), Brisolen::Zarlo::BaseSenderEv("remote", eventId));
    }
    // Out to the hall and back: the room is saved and built again from its builder.
    void Revisit() {
        t.Controller()->ToScene("hall");
        t.Step(2);
        t.Controller()->ToScene("room");
        t.Step(2);
    }
    Brisolen::Zarlo::ZrlObject* Obj(const std::string& path) const {
        return t.Find(path)->GetComponent<Brisolen::Zarlo::ZrlObject>();
    }
    template <class T>
    T* Comp(const std::string& path) const {
        return t.Find(path)->GetComponent<T>();
    }
    Platform::Vector2 Pos(const std::string& path) const { return t.Find(path)->GetRect()->AnchoredPosition(); }
    // The event ids the ear heard, in order.
    Strings Heard() const {
        Strings out;
        for (const std::string& h : heard)
            if (h.rfind("Ear:", 0) == 0) out.push_back(h.substr(4, h.find(':', 4) - 4));
        return out;
    }
};

}  // namespace EventTesting
