/*
 * Covers when the rate prompt shows and what each of its buttons leaves behind. Counted events
 * make it due, Show brings it up, and "no" or a passed parental gate stops it for good, while
 * closing it or failing the gate lets it come back. The choice is checked in the running manager
 * and again in a second world on the same folder. The last test drives the same manager through
 * room components and their events.
 */
#include "monetization/RateGameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PromptWorld.h"
#include "monetization/ParentalGate.h"
#include "monetization/RatePersister.h"
#include "monetization/ZrlRateGame.h"
#include "zarlo/persistence/GamePersisters.h"

using Brisolen::Monetization::ParentalGate;
using Brisolen::Zarlo::RatePersister;
using RateGameSystem::RateGameManager;

namespace {

// The privacy prompt was accepted on an earlier launch, so nothing covers the rate prompt.
std::string AcceptedPrivacy() {
    std::string data = Testing::MakeTempFolder("rate-data");
    // The file has to exist before the world is built, as the privacy prompt would otherwise come
    // up at launch and take the taps.
    std::ofstream(std::filesystem::path(data) / "privacypolicy.txt") << R"({"m_firstStart":false})";
    return data;
}

// data is declared before w because the world starts on that folder, and w before rate, which is
// looked up in it.
struct Rate : ::testing::Test {
    std::string data = AcceptedPrivacy();
    Testing::PromptWorld w{data};
    RateGameManager* rate = w.System<RateGameManager>();
    Platform::SceneObject* View() { return w.Find("RatePrompt", "View"); }
    // Translates the test's word into the button's object name, so "ok" taps View/Panel/Yes. An
    // unknown word taps nothing and just lets half a second pass.
    void Answer(const std::string& button) {
        const char* names[][2] = {{"ok", "Yes"}, {"no", "No"}, {"close", "Close"}};
        for (auto& n : names)
            if (button == n[0]) w.t.Tap(w.Find("RatePrompt", std::string("View/Panel/") + n[1])->GetRect());
        w.t.StepSeconds(0.5f);
    }
    ~Rate() override {
        std::error_code ec;
        // The form with an error code does not throw on a failed removal; an exception leaving a
        // destructor would end the whole test program.
        std::filesystem::remove_all(data, ec);
    }
};

TEST_F(Rate, ItIsDueAtTheCountShowsOnceAndNoStopsItForGood) {
    ASSERT_NE(rate, nullptr);
    // Show(true) respects the count, so nothing appears before the five AddCount calls below.
    // Show(false) skips that condition, but not the stop set by "no", as the end of this test
    // shows.
    rate->Show(true);
    EXPECT_FALSE(View()->Active());
    for (int i = 0; i < 5; ++i) rate->AddCount();
    EXPECT_TRUE(rate->IsExceedCounter());
    rate->Show(true);
    w.t.StepSeconds(0.4f);
    ASSERT_TRUE(View()->Active());
    EXPECT_FALSE(rate->IsExceedCounter());  // the count starts again at the show

    Answer("close");  // only closes
    EXPECT_FALSE(View()->Active());
    EXPECT_FALSE(rate->IsStopShowRate());
    rate->Show(false);
    w.t.StepSeconds(0.4f);
    Answer("no");
    EXPECT_FALSE(View()->Active());
    EXPECT_TRUE(rate->IsStopShowRate());
    rate->Show(false);
    EXPECT_FALSE(View()->Active());
    EXPECT_TRUE(w.t.World().OpenedUrls().empty());
}

TEST_F(Rate, OkAsksForTheStorePageThroughTheGateAndTheChoiceIsSaved) {
    rate->Show(false);
    w.t.StepSeconds(0.4f);
    Answer("ok");
    EXPECT_FALSE(rate->IsStopShowRate());  // not before the grown-up has passed the gate
    ParentalGate* gate = ParentalGate::Find();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->IsAsking());
    EXPECT_TRUE(w.t.World().OpenedUrls().empty());
    // The product is typed digit by digit: an answer of 42 taps Key_4 and then Key_2 before the
    // confirming key.
    for (char c : std::to_string(gate->Answer()))
        w.t.Tap(gate->Owner()->Find(std::string("Panel/Keys/Key_") + c)->GetRect());
    w.t.Tap(gate->Owner()->Find("Panel/Keys/Key_ok")->GetRect());
    EXPECT_TRUE(rate->IsStopShowRate());
    EXPECT_EQ(w.t.World().OpenedUrls(), (std::vector<std::string>{"market://details?id=com.tanglepod.nestwick"}));

    // Saving explicitly puts the choice on disk while the first world is still alive, so the
    // second one can load it.
    w.System<Brisolen::Serialization::GamePersisters>()->SaveAll();
    Testing::PromptWorld again(data);
    EXPECT_TRUE(again.System<RateGameManager>()->IsStopShowRate());
}

TEST_F(Rate, OkWithTheGateClosedOrFailedKeepsAskingLater) {
    // Both ways run on the same manager, so the second round also proves that the prompt came back
    // after the first. A single wrong answer per test stays below the three that lock the gate.
    for (const char* way : {"close", "wrong"}) {
        SCOPED_TRACE(way);
        rate->Show(false);
        w.t.StepSeconds(0.4f);
        Answer("ok");
        ParentalGate* gate = ParentalGate::Find();
        ASSERT_TRUE(gate && gate->IsAsking());
        if (std::string(way) == "close") {
            w.t.Tap(gate->Owner()->Find("Close")->GetRect());
        } else {
            w.t.Tap(gate->Owner()->Find("Panel/Keys/Key_1")->GetRect());  // 1 is never a product the gate asks
            w.t.Tap(gate->Owner()->Find("Panel/Keys/Key_ok")->GetRect());
        }
        w.t.StepSeconds(0.5f);
        EXPECT_FALSE(gate->IsAsking());
        EXPECT_FALSE(rate->IsStopShowRate());
        EXPECT_TRUE(w.t.World().OpenedUrls().empty());
    }
    rate->Show(false);
    w.t.StepSeconds(0.4f);
    EXPECT_TRUE(View()->Active());
}

// Room components: a counter that goes on counting after the choice, and a show rule.
TEST_F(Rate, RoomEventsCountAndShowThePrompt) {
    // The component is built by hand without an owner object, so events are handed to it directly
    // with the Internal scope instead of being sent through a room.
    Brisolen::Zarlo::ZrlRateGameCounter counter;
    counter.m_onAddCount.push_back({});
    counter.m_onAddCount.back().m_eventId = "ev_star";  // heard from the component's own object
    counter.m_onExceedMaxEv.m_eventId = "ev_rate_due";
    counter.InitComponent(nullptr, nullptr);
    Brisolen::Zarlo::BaseSenderEv star;
    star.m_eventId = "ev_star";
    rate->Show(false);
    w.t.StepSeconds(0.4f);
    Answer("no");
    // Five counts make the prompt due, so six reach the limit. Each event must still be taken
    // although "no" has already stopped the prompt.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(counter.OnReceiveEvent(star, Brisolen::Zarlo::EventScope::Internal));
    EXPECT_TRUE(rate->IsExceedCounter());  // counted on after "no"

    Brisolen::Zarlo::ZrlShowRateGame show;
    // Reusing the counter's condition makes the same ev_star event ask for the prompt. The event
    // is accepted and the prompt is due, so the earlier "no" is what keeps the view hidden.
    show.m_shouldShowRateGame = counter.m_onAddCount;
    show.InitComponent(nullptr, nullptr);
    EXPECT_TRUE(show.OnReceiveEvent(star, Brisolen::Zarlo::EventScope::Internal));
    EXPECT_FALSE(View()->Active());  // stopped for good
}

}  // namespace
