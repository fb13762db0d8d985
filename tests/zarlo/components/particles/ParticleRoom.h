#pragma once
// A room with one particle controller on the object "Fx" (a 400 x 300 area at the centre of
// the screen) and its template image "Fx/Piece"; "ev_start", "ev_stop", "ev_off" and "ev_on"
// (raised by Fx itself) start, stop, switch off and switch on the controller. Three sprites of
// 10, 20 and 30 units square.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "support/RoomObjects.h"
#include "support/RoomWorld.h"
#include "zarlo/components/particles/ZrlParticle.h"
#include "zarlo/components/particles/ZrlParticleController.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"

namespace Testing {

using ParticleType = Brisolen::Zarlo::ZrlParticleController::ParticleType;
using ParticleRange = Brisolen::Zarlo::ZrlParticleController::ParticleRangeCustomization;

inline Brisolen::Zarlo::BaseReceiverEv OwnEvent(const std::string& id) {
    Brisolen::Zarlo::BaseReceiverEv r;
    r.m_type = Brisolen::Zarlo::EventScope::Internal;
    r.m_eventId = id;
    return r;
}

// Sprites owned by the test program; particles only point at them.
inline std::vector<Platform::Sprite*> TestSprites() {
    static std::vector<std::unique_ptr<Platform::Sprite>> owned;
    if (owned.empty())
        for (int i = 1; i <= 3; ++i) {
            auto s = std::make_unique<Platform::Sprite>();
            s->name = "dot" + std::to_string(i);
            s->size = {10.f * static_cast<float>(i), 10.f * static_cast<float>(i)};
            owned.push_back(std::move(s));
        }
    std::vector<Platform::Sprite*> out;
    for (auto& s : owned) out.push_back(s.get());
    return out;
}

struct ParticleRoom {
    using Controller = Brisolen::Zarlo::ZrlParticleController;
    // Changes the controller's designer fields before the room starts.
    using Setup = std::function<void(Controller&)>;

    RoomWorld t;

    bool Open(ParticleType type, int total, Setup setup = nullptr) {
        t.AddRoom("room", [=](Platform::SceneObject* main) {
            Platform::SceneObject* fx = AddRoomObject(main, "Fx", {0.f, 0.f}, {400.f, 300.f});
            Platform::SceneObject* piece = AddPlainElement(fx, "Piece", {0.f, 0.f}, {5.f, 5.f});
            piece->AddComponent<Platform::Image>();
            auto* c = fx->AddComponent<Controller>();
            c->m_type = type;
            c->m_total = total;
            c->m_sprites = TestSprites();
            c->m_template = piece;
            c->m_onStartParticleEv = OwnEvent("ev_start");
            c->m_onStopParticleEv = OwnEvent("ev_stop");
            Brisolen::Zarlo::ActivatorEv off, on;
            static_cast<Brisolen::Zarlo::BaseReceiverEv&>(off) = OwnEvent("ev_off");
            static_cast<Brisolen::Zarlo::BaseReceiverEv&>(on) = OwnEvent("ev_on");
            on.m_flag = true;
            c->m_activateEvs = {off, on};
            if (setup) setup(*c);
        });
        return t.Start("room");
    }

    Platform::SceneObject* Fx() { return t.Find("Fx"); }
    Controller* Ctrl() { return Fx()->GetComponent<Controller>(); }
    const std::vector<Brisolen::Zarlo::ZrlParticle*>& Particles() { return Ctrl()->GetParticles(); }
    void Send(const std::string& eventId) {
        t.Controller()->BroadcastEvent(Fx()->GetComponent<Brisolen::Zarlo::ZrlObject>(),
                                       Brisolen::Zarlo::BaseSenderEv("fx", eventId));
    }
    // Steps frames until done() holds or the seconds have passed; true when it held.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60.f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            t.Step();
        }
        return done();
    }
    // Starts a cycle and counts, for each particle, the frames from its show to the start of
    // its fade out (-1 where that did not happen within the seconds).
    std::vector<int> LifeFrames(float seconds) {
        Send("ev_start");
        const auto& ps = Particles();
        std::vector<int> shown(ps.size(), -1), life(ps.size(), -1);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
            t.Step();
            for (std::size_t i = 0; i < ps.size(); ++i) {
                if (shown[i] < 0 && ps[i]->IsPlaying()) shown[i] = frame;
                if (shown[i] >= 0 && life[i] < 0 && ps[i]->IsHiding()) life[i] = frame - shown[i];
            }
        }
        return life;
    }
    std::size_t DoneLogs() { return t.Log().Count("PARTICLE DONE"); }
    static Platform::Vector2 Pos(const Brisolen::Zarlo::ZrlParticle* p) { return p->GetRect()->AnchoredPosition(); }
};

}  // namespace Testing
