#pragma once
// The event room of the component tests with the home's own persister under the engine's
// persisters, so that home components find "nestwick.txt" as they do in the game.
#include "home/NestwickPersister.h"
#include "zarlo/components/EventRoom.h"
#include "zarlo/objects/ZrlSystem.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace HomeTesting {

// Puts the persisters template in place before the world's boot scene would make its own.
inline void AddHomePersisters(Testing::RoomWorld& t) {
    auto& templates = t.World().GetResources().Templates();
    if (templates.FindRoot("Persisters")) return;
    Platform::SceneObject* persisters = templates.Add(std::make_unique<Platform::SceneObject>("Persisters"));
    persisters->AddComponent<Brisolen::Serialization::GamePersisters>();
    persisters->AddComponent<Brisolen::Zarlo::ZrlPersister>();
    persisters->AddChild(std::make_unique<Platform::SceneObject>("Nestwick"))
        ->AddComponent<Tanglepod::Nestwick::NestwickPersister>();
    templates.Add(std::make_unique<Platform::SceneObject>("ZrlSystem"))->AddComponent<Brisolen::Zarlo::ZrlSystem>();
}

struct HomeRoom : EventTesting::EventRoom {
    HomeRoom() { AddHomePersisters(t); }
    Tanglepod::Nestwick::NestwickPersister* Home() const { return Tanglepod::Nestwick::FindNestwickPersister(); }
};

}  // namespace HomeTesting
