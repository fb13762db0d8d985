// Random answers: the number appended to the event id, the start event, upside-down ranges.
#include "zarlo/components/ZrlRandomNumber.h"

#include <set>

#include "EventRoom.h"

using namespace Brisolen::Zarlo;
using EventTesting::FromRemote;
using EventTesting::Strings;
using Random = ZrlRandomNumber;

namespace {

// The range is set after the sender event is assigned, because that assignment replaces the whole
// of m_onRandomNumberEv and would wipe a minimum and maximum set earlier.
Random::RandomNumberEvent Rule(const std::string& eventId, const std::string& answer, int min, int max) {
    auto rule = FromRemote<Random::RandomNumberEvent>(eventId);
    rule.m_onRandomNumberEv = Random::RandomNumberSenderEv(BaseSenderEv("dice", answer));
    rule.m_onRandomNumberEv.m_minNumber = min;
    rule.m_onRandomNumberEv.m_maxNumber = max;
    return rule;
}

struct RandomNumberTest : EventTesting::EventRoom {
    void OpenDice(int startMin, int startMax) {
        Open([=](Platform::SceneObject* main) {
            auto* r = Testing::AddRoomObject(main, "Dice")->AddComponent<ZrlRandomNumber>();
            // The first rule has its range upside down (5 to 2). The last two share "ev_roll": if
            // the third answered too, its range of 7 to 7 would add "ev_second7" to what is heard.
            r->m_randomNumberEvs = {Rule("ev_broken", "ev_never", 5, 2), Rule("ev_roll", "ev_rolled", 1, 3),
                                    Rule("ev_roll", "ev_second", 7, 7)};
            r->m_randomOnStart = true;
            r->m_minNumber = startMin;
            r->m_maxNumber = startMax;
        });
    }
};

TEST_F(RandomNumberTest, RangeOneToThreeYieldsEachOfItsNumbersAndNothingElse) {
    OpenDice(4, 4);
    std::set<std::string> answers;
    for (int i = 0; i < 200; ++i) {
        // Emptied on each round so that h[0] is the roll just sent and h[1] its answer.
        heard.clear();
        Send("ev_roll");
        const Strings h = Heard();
        ASSERT_EQ(h.size(), 2u);  // the roll itself, then one answer (only the first rule answers)
        answers.insert(h[1]);
    }
    // The set drops repeats, so it must end up as exactly these three. With an even draw, the
    // chance that 200 rolls miss one of them is about 3 * (2/3)^200, which is practically nil.
    EXPECT_EQ(answers, (std::set<std::string>{"ev_rolled1", "ev_rolled2", "ev_rolled3"}));
}

TEST_F(RandomNumberTest, StartEventCarriesTheObjectNameAndTheStartRange) {
    std::vector<std::string> senders;
    // Has to listen before the room opens, since the start event is raised during opening. Passing
    // &heard again keeps Heard() filled next to the sender ids collected here.
    Testing::HearingProbe::Listen(&heard, [&](const Platform::SceneObject* hearer, const BaseSenderEv& ev, EventScope) {
        if (hearer->Name() == "Ear" && ev.m_eventId.rfind("ev_startrandom", 0) == 0) senders.push_back(ev.m_senderId);
    });
    OpenDice(4, 4);
    // A range of 4 to 4 leaves one possible number, which makes the random id predictable.
    EXPECT_EQ(Heard(), (Strings{"ev_startrandom4"}));
    EXPECT_EQ(senders, (Strings{"Dice"}));
}

TEST_F(RandomNumberTest, UpsideDownRangesAreReportedOnceAndNeverDrawn) {
    OpenDice(3, 1);
    EXPECT_EQ(t.Log().Count(
                  "Dice: ZrlRandomNumber.m_maxNumber: the maximum 1 is below the minimum 3; no start number is drawn"),
              1u);
    EXPECT_EQ(t.Log().Count("ZrlRandomNumber.m_randomNumberEvs[0].m_onRandomNumberEv.m_maxNumber"), 1u);
    heard.clear();
    Send("ev_broken");
    Send("ev_broken");
    // Only the two sent events are heard, with no "ev_never" answer. The count below stays at 1,
    // so using the broken rule does not report it again.
    EXPECT_EQ(Heard(), (Strings{"ev_broken", "ev_broken"}));
    EXPECT_EQ(t.Log().Count("ZrlRandomNumber.m_randomNumberEvs[0]"), 1u);
}

}  // namespace
