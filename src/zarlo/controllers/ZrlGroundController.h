#pragma once
// The room's ground controller: moves every dropped thing that can fall until one of the
// room's groundables catches it (or, failing every one, the bottom of the screen does), lets
// it settle, and reports it to the other controllers once it rests.
#include "core/OrderedSet.h"
#include "zarlo/controllers/IGameController.h"

namespace Brisolen::Zarlo {

class IGravityable;
class IGroundable;

class ZrlGroundController final : public IComponentController {
public:
    explicit ZrlGroundController(IGameController* controller) : m_controller(controller) {}

    // A falling thing the child takes hold of stops falling, so that it stays under the finger.
    void BeginInteraction(ZrlObject* obj) override;
    // The object's first gravityable starts falling anew from where it is let go; the object is
    // busy.
    void ProcessInteraction(ZrlObject* obj) override;
    // Keeps every groundable, in retention order.
    void RetainComponent(IComponent* comp) override;
    // Stops the fall of comp's object (it stuck somewhere on its way down).
    void OnProcessedComponent(IComponent* comp) override;
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}
    void OnStartController() {}

    // Plays every fall still under way to its end at once, in steps of 1/60 s, so that what
    // is saved next is where each thing comes to rest (a save in mid-fall would otherwise
    // keep it floating in the air). Settled things are reported as in play.
    void SettleAll();

    // Whether the thing is under gravity now.
    bool IsFalling(IGravityable* g) const { return m_gravityables.Contains(g); }

private:
    // The bottom of the screen catches what no groundable does.
    static bool IsBelowScreen(const IGravityable& g);

    Core::OrderedSet<IGroundable*> m_groundables;
    Core::OrderedSet<IGravityable*> m_gravityables;  // things under gravity now
    IGameController* m_controller;
    bool m_updating = false;    // gravityables are only stopped, not removed, while being moved
    bool m_hasStopped = false;  // some gravityable stopped during the update
};

}  // namespace Brisolen::Zarlo
