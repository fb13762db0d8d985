#pragma once
// Room components of the rate prompt: ZrlRateGameCounter counts designer events towards it
// (and raises m_onExceedMaxEv once the prompt is due); ZrlShowRateGame asks for the prompt on
// an event, with or without the count's say.
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace RateGameSystem {
class RateGameManager;
}

namespace Brisolen::Zarlo {

// What both share: finding the rate manager at initialisation.
class ZrlRateGameComponent : public ZrlComponentActive {
public:
    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;

protected:
    RateGameSystem::RateGameManager* m_system = nullptr;
};

class ZrlRateGameCounter final : public ZrlRateGameComponent {
    BRISOLEN_COMPONENT(ZrlRateGameCounter)
public:
    std::vector<BaseReceiverEv> m_onAddCount;
    BaseSenderEv m_onExceedMaxEv;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onAddCount", m_onAddCount, "events that each count one towards the rate prompt");
        v("m_onExceedMaxEv", m_onExceedMaxEv, "raised by the count that makes the prompt due");
    }
};

class ZrlShowRateGame final : public ZrlRateGameComponent {
    BRISOLEN_COMPONENT(ZrlShowRateGame)
public:
    std::vector<BaseReceiverEv> m_shouldShowRateGame;
    bool m_isCheckCounter = false;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_shouldShowRateGame", m_shouldShowRateGame, "events that ask for the rate prompt");
        v("m_isCheckCounter", m_isCheckCounter,
          "show the prompt only once the count has made it due; false: at every asking event");
    }
};

}  // namespace Brisolen::Zarlo
