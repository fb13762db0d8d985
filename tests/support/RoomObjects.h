#pragma once
// Building blocks for rooms built in code: a make-believe object with a touch-catching image,
// a named child element (a collider's area, a border, a drop target), and a component that
// writes down every event its object hears.
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Testing {

// A child of parent with an element rect at pos and size (anchors and pivot centred), a plain
// Image that catches touches and a ZrlObject.
Platform::SceneObject* AddRoomObject(Platform::SceneObject* parent, const std::string& name,
                                     Platform::Vector2 pos = {0.f, 0.f}, Platform::Vector2 size = {100.f, 100.f},
                                     bool saveable = false);
// A plain child element (no components), e.g. a collider's area.
Platform::SceneObject* AddPlainElement(Platform::SceneObject* parent, const std::string& name,
                                       Platform::Vector2 pos = {0.f, 0.f}, Platform::Vector2 size = {100.f, 100.f});

// Writes "<object>:<event id>:<scope>" (scope: Internal, Sibling or Global) for every event
// its object hears into the list given to Listen, or nowhere.
class HearingProbe final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(HearingProbe)
public:
    using Hook = std::function<void(const Platform::SceneObject* hearer, const Brisolen::Zarlo::BaseSenderEv& ev,
                                    Brisolen::Zarlo::EventScope scope)>;
    // Where every ear writes (none: nowhere), and a hook that sees each event as raised (to
    // read a derived record); both stay until changed, so tests reset them.
    static void Listen(std::vector<std::string>* log, Hook hook = nullptr) {
        s_log = log;
        s_hook = std::move(hook);
    }
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    bool HearsEveryEvent() const override { return true; }

private:
    static inline std::vector<std::string>* s_log = nullptr;
    static inline Hook s_hook;
};

}  // namespace Testing
