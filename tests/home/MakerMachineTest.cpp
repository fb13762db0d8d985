// The food-maker machines, the mini maker and the mixing check.
#include "home/MakerMachine.h"

#include <algorithm>

#include "HomeRoom.h"
#include "home/MiniMaker.h"
#include "tween/TweenComponents.h"

using namespace Tanglepod::Nestwick;
using namespace Brisolen::Tween;
using Brisolen::Zarlo::BaseReceiverEv;
using Brisolen::Zarlo::BaseSenderEv;
using EventTesting::FromRemote;
using EventTesting::Strings;
using Platform::SceneObject;

namespace {

// "tw_done" grows a visual to 2, "tw_reset" shrinks it to 0.5, each over 0.2 s: a visual's
// scale tells which one played last (1: none).
void AddScaleTween(SceneObject* go, const std::string& id, float scale) {
    // Both tweens sit on the same visual and are told apart by this id alone, so a call for
    // "tw_done" and one for "tw_reset" can share the object.
    auto* tween = go->AddComponent<TweenScale>();
    tween->m_tweenData.m_id = id;
    tween->m_type = TargetType::ElementRect;
    tween->m_scaleData = {ScaleData({scale, scale}, 0.2f, Easing::Linear, 0.f)};
}

// A prefix match lets one receiver hear "ev_put_egg", "ev_put_tomato" and the rest, so a machine
// has to sort out by itself which ingredients belong to the recipe.
BaseReceiverEv AnyPut() {
    BaseReceiverEv r = FromRemote("ev_put_");
    r.m_compareEvType = Brisolen::ComparisonType::StartsWith;
    return r;
}

struct MachineTest : HomeTesting::HomeRoom {
    Strings raised;  // "sender:event" of everything the ear heard

    // The ear is attached before a test opens its room, so events raised while the room starts are
    // recorded too. The callback writes to the fixture's own list, which lasts through the whole
    // test.
    void SetUp() override {
        Testing::HearingProbe::Listen(&heard, [this](const SceneObject*, const BaseSenderEv& ev, auto) {
            raised.push_back(ev.m_senderId + ":" + ev.m_eventId);
        });
    }

    // A machine with one object per recipe ("R1"...), each with a visual per ingredient
    // ("R1/I0"...). noDoneTween names a visual left without its "tw_done".
    template <class Machine>
    void OpenMachine(int recipes, int ingredients, const std::string& noDoneTween = "") {
        // The builder captures by value, so it holds its own copies of the counts and of the
        // noDoneTween name rather than references to this call's arguments.
        Open([=](SceneObject* main) {
            SceneObject* obj = Testing::AddRoomObject(main, "Machine");
            auto* tap = obj->AddComponent<Brisolen::Zarlo::ZrlTappable>();
            // The tap starts with a neutral event id. A test that reads "ev_done1" from it
            // therefore knows the machine put it there.
            tap->m_tapData = {Brisolen::Zarlo::TapSenderEv(BaseSenderEv("machine", "ev_tap"))};
            auto* m = obj->AddComponent<Machine>();
            m->m_next = FromRemote("ev_next");
            m->m_prev = FromRemote("ev_prev");
            m->m_onPutCombination = AnyPut();
            m->m_tapable = tap;
            // Objects are named from 1 but stored from 0: "R1" is m_combinationObject[0], and its
            // parts are listed in Done()[0].
            for (int k = 1; k <= recipes; ++k) {
                SceneObject* recipe = Testing::AddRoomObject(main, "R" + std::to_string(k));
                for (int i = 0; i < ingredients; ++i) {
                    const std::string name = "I" + std::to_string(i);
                    SceneObject* visual = Testing::AddRoomObject(recipe, name);
                    if ("R" + std::to_string(k) + "/" + name != noDoneTween) AddScaleTween(visual, "tw_done", 2.f);
                    AddScaleTween(visual, "tw_reset", 0.5f);
                }
                m->m_combinationObject.push_back(recipe);
            }
        });
    }
    MakerMachineBase* Machine() const { return t.Find("Machine")->GetComponent<MakerMachineBase>(); }
    // The scales of a recipe's visuals after the tweens have had time to end.
    std::vector<float> Scales(const std::string& recipe, int ingredients) {
        // This moves the clock, so where a test calls it matters. Half a second covers a "tw_done"
        // of 0.2 s and a "tw_reset" of 0.2 s after it, which is why a finished recipe reads 0.5
        // and not 2.
        t.StepSeconds(0.5f);
        std::vector<float> out;
        for (int i = 0; i < ingredients; ++i)
            out.push_back(t.Find(recipe + "/I" + std::to_string(i))->GetRect()->Scale().x);
        return out;
    }
    std::string TapId() const {
        return t.Find("Machine")->GetComponent<Brisolen::Zarlo::ZrlTappable>()->m_tapData[0].m_eventId;
    }
    // Matches the whole "sender:event" string and counts from the start of the test, so later
    // expectations are running totals.
    int Count(const std::string& s) const { return static_cast<int>(std::count(raised.begin(), raised.end(), s)); }
};

TEST_F(MachineTest, KitchenRecipeOneTakesEachIngredientOnceThenResetsAndAnnouncesTheDish) {
    OpenMachine<MakerMachineController1>(4, 3);
    Send("ev_put_egg");  // not in the recipe
    Send("ev_put_tomato");
    // Tomato is the second ingredient of recipe 1, so I1 alone has grown to 2. The egg has left no
    // visual changed.
    EXPECT_EQ(Scales("R1", 3), (std::vector<float>{1.f, 2.f, 1.f}));
    Send("ev_put_tomato");  // already in
    EXPECT_EQ(Machine()->Done()[0], (Strings{"ev_put_tomato"}));
    Send("ev_put_mushroom");
    Send("ev_put_pumpkin");
    // All three parts are in, but the clock has not been stepped since the last one. The Scales
    // call on the next line supplies the time in which the dish is announced, so these
    // expectations cannot be reordered.
    EXPECT_EQ(Count("makermachine1:ev_done1"), 0);  // not before the last "tw_done" has ended
    EXPECT_EQ(Scales("R1", 3), (std::vector<float>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Count("makermachine1:ev_done1"), 1);
    EXPECT_TRUE(Machine()->Done()[0].empty());
}

TEST_F(MachineTest, NextAndPreviousWrapShowOneRecipeAndSetTheTapEvent) {
    OpenMachine<MakerMachineController1>(4, 3);
    // Lists the number of each active recipe, then the tap event. Two recipes showing at once
    // would give "12:..." and fail, so one comparison checks both that the right one shows and
    // that the others are hidden.
    const auto shown = [this] {
        std::string s;
        for (int k = 1; k <= 4; ++k)
            if (t.Find("R" + std::to_string(k))->Active()) s += std::to_string(k);
        return s + ":" + TapId();
    };
    EXPECT_EQ(shown(), "1:ev_done1");
    // Each step starts from the recipe the previous one left: 1 back to 4, forward to 1, forward
    // to 2, back to 1. The first two cross the wrap in both directions.
    const std::pair<const char*, const char*> steps[] = {
        {"ev_prev", "4:ev_done4"}, {"ev_next", "1:ev_done1"}, {"ev_next", "2:ev_done2"}, {"ev_prev", "1:ev_done1"}};
    for (auto& [ev, expected] : steps) {
        Send(ev);
        EXPECT_EQ(shown(), expected) << ev;
    }
}

TEST_F(MachineTest, SwitchingRecipesMidwayKeepsWhatEachHasTaken) {
    OpenMachine<MakerMachineController1>(4, 3);
    Send("ev_put_mushroom");
    t.StepSeconds(0.5f);
    Send("ev_next");
    // Flour goes to recipe 2, the one now showing, while recipe 1 keeps its mushroom. Tomato and
    // pumpkin then complete recipe 1 without the mushroom being sent again.
    Send("ev_put_flour");
    t.StepSeconds(0.5f);
    Send("ev_prev");
    Send("ev_put_tomato");
    Send("ev_put_pumpkin");
    t.StepSeconds(0.5f);
    EXPECT_EQ(Count("makermachine1:ev_done1"), 1);
    EXPECT_EQ(Machine()->Done()[1], (Strings{"ev_put_flour"}));
}

TEST_F(MachineTest, StepsAwayWhileTheLastPartPlaysStillGiveTheFedRecipesDish) {
    OpenMachine<MakerMachineController1>(4, 3);
    for (const char* ev : {"ev_put_mushroom", "ev_put_tomato", "ev_put_pumpkin"}) Send(ev);
    Send("ev_next");  // while "tw_done" of the last part still plays
    // Recipe 1 is hidden by now, yet its visuals must still be reset. The dish is bound to the
    // recipe that was fed, not to the one showing when the tween ends, hence no "ev_done2" below.
    EXPECT_EQ(Scales("R1", 3), (std::vector<float>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Count("makermachine1:ev_done1"), 1);
    EXPECT_EQ(Count("makermachine1:ev_done2"), 0);
    Send("ev_prev");
    EXPECT_TRUE(Machine()->Done()[0].empty());
    // A second full round shows that the recipe was left ready for use after finishing while
    // hidden; the total goes from 1 to 2.
    for (const char* ev : {"ev_put_mushroom", "ev_put_tomato", "ev_put_pumpkin"}) Send(ev);
    t.StepSeconds(0.5f);
    EXPECT_EQ(Count("makermachine1:ev_done1"), 2);
}

TEST_F(MachineTest, ALastPartCutShortStillGivesItsDish) {
    OpenMachine<MakerMachineController1>(4, 3);
    for (const char* ev : {"ev_put_mushroom", "ev_put_tomato"}) Send(ev);
    t.StepSeconds(0.5f);
    // Recipe 2's part plays in the first slot while recipe 1's last part plays in the second,
    // which a third part, quickly after, cuts short.
    Send("ev_next");
    // The clock is not stepped from here until all three parts are sent, so syrup, pumpkin and
    // flour overlap. Stepping it in between would let the pumpkin's tween end by itself, and
    // nothing would be cut short.
    Send("ev_put_syrup");
    Send("ev_prev");
    Send("ev_put_pumpkin");
    Send("ev_next");
    Send("ev_put_flour");
    t.StepSeconds(0.5f);
    EXPECT_EQ(Count("makermachine1:ev_done1"), 1);
    EXPECT_TRUE(Machine()->Done()[0].empty());
    // Being cut short finishes recipe 1 without touching recipe 2, which keeps both of its parts
    // in the order they were sent.
    EXPECT_EQ(Machine()->Done()[1], (Strings{"ev_put_syrup", "ev_put_flour"}));
}

TEST_F(MachineTest, BarnDoubleFlourTakesTheSecondOnChildOne) {
    OpenMachine<BarnMakerMachineController1>(7, 2);
    // Recipe 1 here needs the same event twice, so a repeat cannot simply be dropped as a
    // duplicate: the first flour grows I0 and the second one I1.
    Send("ev_put_flour");
    EXPECT_EQ(Scales("R1", 2), (std::vector<float>{2.f, 1.f}));
    Send("ev_put_flour");
    Send("ev_put_flour");  // a third does not block the recipe
    EXPECT_EQ(Scales("R1", 2), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(Count("makermachine1:ev_done1"), 1);
    Send("ev_next");
    Send("ev_next");  // recipe 3: egg and milk; a second egg does nothing
    Send("ev_put_egg");
    Send("ev_put_egg");
    // Index 2 is recipe 3, two steps on from the first. It lists egg once, so the repeat adds no
    // second entry.
    EXPECT_EQ(Machine()->Done()[2], (Strings{"ev_put_egg"}));
}

TEST_F(MachineTest, VisualWithoutDoneTweenCountsAsPlayedAndIsReportedOnce) {
    // I1 is the tomato's visual, as the first test shows, so the gap falls on the middle part of
    // each round.
    OpenMachine<MakerMachineController1>(4, 3, "R1/I1");
    for (int round = 0; round < 2; ++round) {
        for (const char* ev : {"ev_put_mushroom", "ev_put_tomato", "ev_put_pumpkin"}) Send(ev);
        t.StepSeconds(0.5f);
    }
    EXPECT_EQ(Count("makermachine1:ev_done1"), 2);
    // The fault is met in both rounds but may be logged once, while the dish must still come
    // twice.
    int reports = 0;
    for (const std::string& e : t.Log().Errors())
        reports += e.find("has no visual with a \"tw_done\"") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(MachineTest, MiniMakerFinishesOnceInEitherOrderAndStartsAgain) {
    Open([](SceneObject* main) {
        auto* m = Testing::AddRoomObject(main, "Mini")->AddComponent<MiniMakerController>();
        m->m_onPutCombination = AnyPut();
        m->m_combinationPattern = {"ev_put_a", "ev_put_b"};
        m->m_done = BaseSenderEv("mini", "ev_made");
    });
    // The first round mixes in a repeated "ev_put_a" and an "ev_put_c" outside the pattern;
    // neither may finish the dish or block it. The second reverses the order and passes only if
    // the first round's parts were forgotten.
    const Strings rounds[] = {{"ev_put_a", "ev_put_a", "ev_put_c", "ev_put_b"}, {"ev_put_b", "ev_put_a"}};
    for (int r = 0; r < 2; ++r) {
        for (const std::string& ev : rounds[r]) Send(ev);
        // The clock is not stepped before this check: the mini maker has no tween to wait for
        // here.
        EXPECT_EQ(Count("mini:ev_made"), r + 1);
    }
}

TEST_F(MachineTest, MixRaisedOnlyWhenEveryItemIsExactlyInPlace) {
    Open([](SceneObject* main) {
        SceneObject* bowl = Testing::AddRoomObject(main, "Bowl");
        Testing::AddRoomObject(Testing::AddRoomObject(bowl, "Cup"), "Egg", {5.f, 5.f});
        Testing::AddRoomObject(bowl, "Milk", {0.f, 10.f});
        auto* mix = Testing::AddRoomObject(main, "Mixer")->AddComponent<Mixable>();
        mix->m_startCheckEvent = {FromRemote("ev_stir")};
        // Each entry gives a root, the expected position and a path below that root. "Cup/Egg"
        // checks that an item nested one level deeper is found.
        mix->m_contentMix = {{bowl, {5.f, 5.f}, "Cup/Egg"}, {bowl, {0.f, 10.f}, "Milk"}};
        mix->m_onMix = BaseSenderEv("mixer", "ev_mixed");
    });
    Send("ev_stir");
    EXPECT_EQ(Count("mixer:ev_mixed"), 1);
    // Milk is moved by 0.01 while the egg stays right. One item that far off is enough to hold the
    // event back, so the total stays at 1.
    t.Find("Bowl/Milk")->GetRect()->SetAnchoredPosition({0.f, 10.01f});
    Send("ev_stir");
    EXPECT_EQ(Count("mixer:ev_mixed"), 1);
}

}  // namespace
