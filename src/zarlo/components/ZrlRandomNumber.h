#pragma once
// Answers an event with another whose event id ends in a random whole number ("ev_dice" +
// "4"), and can raise one such event ("ev_startrandom" + n) when the room starts. Ranges are
// inclusive at both ends; a range whose maximum is below its minimum is reported and never
// drawn from.
#include <vector>

#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IRaisedEvents.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlRandomNumber final : public ZrlComponentActive, public IDataCheck, public IRaisedEvents {
    BRISOLEN_COMPONENT(ZrlRandomNumber)
public:
    // The answer: its ids, and the range of the number appended to its event id.
    struct RandomNumberSenderEv : BaseSenderEv {
        int m_minNumber = 0;
        int m_maxNumber = 0;

        RandomNumberSenderEv() = default;
        explicit RandomNumberSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

        template <class V>
        void Fields(V& v) {
            BaseSenderEv::Fields(v);
            v("m_minNumber", m_minNumber, "smallest number drawn (inclusive)");
            v("m_maxNumber", m_maxNumber, "largest number drawn (inclusive, not below m_minNumber)");
        }
    };

    struct RandomNumberEvent : BaseReceiverEv {
        RandomNumberSenderEv m_onRandomNumberEv;

        template <class V>
        void Fields(V& v) {
            BaseReceiverEv::Fields(v);
            v("m_onRandomNumberEv", m_onRandomNumberEv, "the answer: its event id gets the drawn number appended");
        }
    };

    std::vector<RandomNumberEvent> m_randomNumberEvs;
    bool m_randomOnStart = false;
    int m_minNumber = 0;
    int m_maxNumber = 0;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void CheckData(std::vector<DataProblem>& out) const override;
    void ListRaisedEvents(std::vector<RaisedEvent>& out) const override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_randomNumberEvs", m_randomNumberEvs, "events answered with a random number; the first match answers");
        v("m_randomOnStart", m_randomOnStart, "raise \"ev_startrandom\" + a number when the room starts");
        v("m_minNumber", m_minNumber, "smallest start number (inclusive)");
        v("m_maxNumber", m_maxNumber, "largest start number (inclusive)");
    }

private:
    // min to max, both inclusive (min <= max).
    static int GetRandom(int min, int max);
    void GenerateRandomEvent(const RandomNumberEvent& ev, int number);
};

}  // namespace Brisolen::Zarlo
