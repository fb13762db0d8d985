// Counting events up to a maximum.
#include "zarlo/components/ZrlCounter.h"

#include "EventRoom.h"
#include "platform/Graphic.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using EventTesting::FromRemote;
using EventTesting::Strings;

namespace {

// Runs a counter through sequences of events in a room with one object, the abacus. OpenCounter
// gives it rules that change the count, rules that change the maximum, and an event for reaching
// the maximum. Run then sends events one at a time and records the count after each, so a whole
// sequence is compared as one list. Tests about keeping the count leave and re-enter the room
// between two such readings.
struct CounterTest : EventTesting::EventRoom {
    // ev_add: +1; ev_restart: back to 0, then +1; ev_take: -2; ev_max5: maximum 5. Maximum 3.
    // saveable: the abacus keeps its record; shown: its count is shown in the text "Shown".
    void OpenCounter(bool saveable = false, bool shown = false) {
        // Captured by value, so the builder stays valid after OpenCounter has returned.
        Open([saveable, shown](Platform::SceneObject* main) {
            auto* c = Testing::AddRoomObject(main, "Abacus", {}, {100.f, 100.f}, saveable)->AddComponent<ZrlCounter>();
            if (shown) c->m_countText = Testing::AddPlainElement(main, "Shown")->AddComponent<Platform::Text>();
            CounterDeltaEv add = FromRemote<CounterDeltaEv>("ev_add");
            add.m_delta = 1;
            CounterDeltaEv restart = FromRemote<CounterDeltaEv>("ev_restart");
            // The reset comes before the delta, so from any count this event ends at 1.
            restart.m_resetFirst = true;
            restart.m_delta = 1;
            CounterDeltaEv take = FromRemote<CounterDeltaEv>("ev_take");
            take.m_delta = -2;
            c->m_deltaEvs = {add, restart, take};
            CounterMaxEv max5 = FromRemote<CounterMaxEv>("ev_max5");
            max5.m_max = 5;
            CounterMaxEv addAsMax = FromRemote<CounterMaxEv>("ev_add");  // never reached: deltas come first
            addAsMax.m_max = 100;
            // Both lists answer to "ev_add". If the second rule were applied as well, the maximum
            // would become 100 and the count of 5 would raise no event.
            c->m_maxEvs = {max5, addAsMax};
            c->m_hasMaxEv = true;
            c->m_maxCounter = 3;
            c->m_onExceedMaxEv = BaseSenderEv("abacus", "ev_full");
        });
    }
    int Count() const { return Comp<ZrlCounter>("Abacus")->Count(); }
    // For each event sent: the count after it, and "!" when the maximum event came.
    Strings Run(const Strings& events) {
        Strings out;
        for (const std::string& ev : events) {
            // Cleared before each event; otherwise one maximum event would mark all later entries
            // with "!" too.
            heard.clear();
            Send(ev);
            const Strings h = Heard();
            const bool full = std::find(h.begin(), h.end(), "ev_full") != h.end();
            out.push_back(std::to_string(Count()) + (full ? "!" : ""));
        }
        return out;
    }
};

TEST_F(CounterTest, MaximumEventComesAtEveryCountAtOrAboveTheMaximum) {
    OpenCounter();
    // With a maximum of 3, the counts 3 and 4 both raise the event. Then 4 - 2 = 2 falls below it,
    // and the restart gives 0 + 1 = 1.
    EXPECT_EQ(Run({"ev_add", "ev_add", "ev_add", "ev_add", "ev_take", "ev_restart"}),
              (Strings{"1", "2", "3!", "4!", "2", "1"}));
}

TEST_F(CounterTest, NewMaximumTakesEffectAndDeltaRulesComeFirst) {
    OpenCounter();
    // Changing the maximum leaves the count at 0, and 3 and 4 now pass quietly. The last event
    // matches no rule: the count is still 5, at the maximum, yet no maximum event comes, because
    // being there is not enough without a delta.
    EXPECT_EQ(Run({"ev_max5", "ev_add", "ev_add", "ev_add", "ev_add", "ev_add", "ev_other"}),
              (Strings{"0", "1", "2", "3", "4", "5!", "5"}));
}

TEST_F(CounterTest, CountOfASaveableObjectIsKeptAcrossVisitsAndShownAsANumber) {
    // Saveable and shown together, so the text can be compared with the count before and after the
    // return.
    OpenCounter(true, true);
    const auto shown = [this] { return Comp<Platform::Text>("Shown")->GetText(); };
    EXPECT_EQ(shown(), "0");
    // Ends on 2, one below the maximum, so that a single "ev_add" after the return reaches it.
    EXPECT_EQ(Run({"ev_add", "ev_add", "ev_take", "ev_add", "ev_add"}), (Strings{"1", "2", "0", "1", "2"}));
    EXPECT_EQ(shown(), "2");
    Revisit();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(shown(), "2");
    // The count goes on from the kept one, the maximum event included.
    EXPECT_EQ(Run({"ev_add"}), (Strings{"3!"}));
    EXPECT_EQ(shown(), "3");
}

TEST_F(CounterTest, ARecordWrittenBeforeCountsWereKeptStartsAtZero) {
    OpenCounter(true);
    Run({"ev_add", "ev_add"});
    // Takes just the count out of the record, under a key made of the prefix and the component's
    // id. It has to happen before Revisit, which reads the record. If leaving the room wrote the
    // count again, 2 would come back instead of 0.
    Obj("Abacus")->ObjectData().RemovePair(SaveKeys::CounterValue + Comp<ZrlCounter>("Abacus")->ComponentId());
    Revisit();
    EXPECT_EQ(Count(), 0);
}

TEST_F(CounterTest, CountOfAnObjectThatIsNotSavedStartsAfreshOnEveryVisit) {
    // Default arguments: the abacus is not saveable and has no text, and the counter works without
    // one.
    OpenCounter();
    Run({"ev_add", "ev_add"});
    Revisit();
    EXPECT_EQ(Count(), 0);
}

}  // namespace
