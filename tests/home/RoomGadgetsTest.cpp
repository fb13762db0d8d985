// The small gadgets of the home rooms.
#include "home/RoomGadgets.h"

#include <algorithm>

#include "HomeRoom.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenComponents.h"
#include "zarlo/checks/RoomLint.h"
#include "zarlo/objects/ZrlActivator.h"

using namespace Tanglepod::Nestwick;
using Brisolen::Zarlo::BaseSenderEv;
using EventTesting::FromRemote;
using EventTesting::Strings;
using Platform::SceneObject;

namespace {

struct GadgetTest : HomeTesting::HomeRoom {
    Strings raised;  // "sender:event" of everything the ear heard but the remote's own
    void SetUp() override {
        // The listener is set before a test opens its room, so announcements made while the room
        // starts are recorded too. A sender with an empty id gives an entry that begins with a
        // colon, such as ":ev_back".
        Testing::HearingProbe::Listen(&heard, [this](const SceneObject*, const BaseSenderEv& ev, auto) {
            if (ev.m_senderId != "remote") raised.push_back(ev.m_senderId + ":" + ev.m_eventId);
        });
    }
    // Matches the whole "sender:event" text and counts from the start of the test, so a later
    // check that announces nothing leaves the number as it was.
    int Count(const std::string& s) const { return static_cast<int>(std::count(raised.begin(), raised.end(), s)); }
    // A battery area holding `batteries` children and a detector counting it on "ev_check".
    void OpenBatteries(int batteries) {
        Open([batteries](SceneObject* main) {
            SceneObject* area = Testing::AddRoomObject(main, "Slot");
            for (int i = 0; i < batteries; ++i) Testing::AddRoomObject(area, "Battery" + std::to_string(i));
            auto* d = Testing::AddRoomObject(main, "Pumpkin")->AddComponent<PumpkinBatteryDetector>();
            d->m_onCheckEvs = {FromRemote("ev_check"), FromRemote("ev_check")};  // one check per event
            d->m_batteryArea = area->GetRect();
        });
    }
};

// Walks across the limit from 2 to 3 to 4 batteries, with one check at each step. Only the middle
// one may announce.
TEST_F(GadgetTest, BatteryDetectorAnnouncesOnlyWithExactlyThreeBatteries) {
    OpenBatteries(2);
    Send("ev_check");
    EXPECT_EQ(Count("makermachine1:ev_active"), 0);
    // Added while the room runs, so the detector must count the area's children at each check and
    // not keep a number from the start.
    Testing::AddRoomObject(t.Find("Slot"), "Battery2");
    Send("ev_check");
    // The detector lists "ev_check" twice, so a check made for each record would give 2 here.
    EXPECT_EQ(Count("makermachine1:ev_active"), 1);
    Testing::AddRoomObject(t.Find("Slot"), "Battery3");
    Send("ev_check");
    // Still 1 from the check before: with four batteries nothing new is announced.
    EXPECT_EQ(Count("makermachine1:ev_active"), 1);
}

// No event is sent here, so the one announcement can only come from the detector's own check as
// the room starts.
TEST_F(GadgetTest, BatteryDetectorAnnouncesAtRoomStartWhenTheBatteriesAreIn) {
    OpenBatteries(3);
    EXPECT_EQ(Count("makermachine1:ev_active"), 1);
}

TEST_F(GadgetTest, NoteDetectorWantsFourNotes) {
    Open([](SceneObject* main) {
        SceneObject* area = Testing::AddRoomObject(main, "Stand");
        // Four notes are in place before the room starts, so both the check at the start and the
        // one on the event find the full number.
        for (int i = 0; i < 4; ++i) Testing::AddRoomObject(area, "Note" + std::to_string(i));
        auto* d = Testing::AddRoomObject(main, "Piano")->AddComponent<Cottage1NoteDetector>();
        d->m_onCheckEvs = {FromRemote("ev_check")};
        d->m_noteArea = area->GetRect();
    });
    Send("ev_check");
    EXPECT_EQ(Count("notearea:ev_paint"), 2);  // at start and on the check
}

TEST_F(GadgetTest, MapTrackerTellsTheMapAboutATripBackOnce) {
    Open([](SceneObject* main) {
        auto* m = Testing::AddRoomObject(main, "Map")->AddComponent<MapTracker>();
        m->m_onBackToMap = FromRemote("ev_to_map");
        m->m_onTrackBackToMap = FromRemote("ev_on_map");
    });
    Send("ev_on_map");
    Send("ev_to_map");
    EXPECT_TRUE(Home()->IsBackToMap());
    Send("ev_on_map");
    Send("ev_on_map");
    // The whole list is compared in order, so a second "ev_back" for the same trip, or an arrival
    // missing after it, fails the test. The leading colons show that these events carry an empty
    // sender id.
    EXPECT_EQ(raised, (Strings{":ev_arrive", ":ev_back", ":ev_arrive"}));
    EXPECT_FALSE(Home()->IsBackToMap());
}

TEST_F(GadgetTest, DraggableActivatorSwitchesTheDragOnAtEveryStart) {
    Open([](SceneObject* main) {
        SceneObject* toy = Testing::AddRoomObject(main, "Toy", {0.f, 0.f}, {50.f, 50.f}, true);
        // The toy is designed with its drag switched off, so an active drag after the start must
        // come from the activator.
        toy->AddComponent<Brisolen::Zarlo::ZrlDraggable>()->m_isInactive = true;
        toy->AddComponent<DraggableActivator>();
    });
    EXPECT_TRUE(Comp<Brisolen::Zarlo::ZrlDraggable>("Toy")->IsActive());
    // The second start has to switch the drag on again. An activator that acted just once would be
    // caught by the check after this.
    Revisit();
    EXPECT_TRUE(Comp<Brisolen::Zarlo::ZrlDraggable>("Toy")->IsActive());
}

// A five-second "tw_choco" that doubles the food's size.
void AddChoco(SceneObject* food) {
    // Five seconds is long enough for the tween to be still playing when a test looks at it right
    // after the dip event.
    auto* tween = food->AddComponent<Brisolen::Tween::TweenScale>();
    tween->m_tweenData.m_id = "tw_choco";
    tween->m_type = Brisolen::Tween::TargetType::ElementRect;
    tween->m_scaleData = {Brisolen::Tween::ScaleData({2.f, 2.f}, 5.f, Brisolen::Tween::Easing::Linear, 0.f)};
}

// A tray of food: "Cake" and "Candy" each with a "tw_choco" that doubles its size, "Hidden"
// switched off; the controller on "Dip" dips on "ev_dip".
TEST_F(GadgetTest, FoodStickDipsEveryShownFoodInTheArea) {
    Open([](SceneObject* main) {
        SceneObject* tray = Testing::AddRoomObject(main, "Tray", {0.f, 0.f}, {400.f, 200.f});
        SceneObject* cake = Testing::AddRoomObject(tray, "Cake");
        SceneObject* candy = Testing::AddRoomObject(cake, "Candy");  // on the cake: below the area too
        SceneObject* hidden = Testing::AddRoomObject(tray, "Hidden");
        // All three foods get the same tween, so Hidden being switched off is the only thing that
        // can keep it from being dipped.
        for (SceneObject* food : {cake, candy, hidden}) AddChoco(food);
        hidden->SetActive(false);
        auto* dip = Testing::AddRoomObject(main, "Dip")->AddComponent<FoodStickController>();
        dip->m_foodArea = tray->GetRect();
        dip->m_onStickChocoArea = FromRemote("ev_dip");
    });
    Send("ev_dip");
    EXPECT_TRUE(Obj("Tray/Cake")->Tweener()->IsTweenPlaying("tw_choco"));
    EXPECT_TRUE(Obj("Tray/Cake/Candy")->Tweener()->IsTweenPlaying("tw_choco"));
    EXPECT_FALSE(Obj("Tray/Hidden")->Tweener()->IsTweenPlaying("tw_choco"));
}

TEST_F(GadgetTest, FoodStickWithAnEmptyAreaOrSwitchedOffDipsNothing) {
    Open([](SceneObject* main) {
        SceneObject* plate = Testing::AddRoomObject(main, "Plate");  // no children: nothing to dip
        // The area object carries the tween itself, which proves that the dip looks at what lies
        // below the area and never at the area.
        AddChoco(plate);
        auto* dip = Testing::AddRoomObject(main, "Dip")->AddComponent<FoodStickController>();
        dip->m_foodArea = plate->GetRect();
        dip->m_onStickChocoArea = FromRemote("ev_dip");
        SceneObject* tray = Testing::AddRoomObject(main, "Tray");
        // This tray does hold a food that could be dipped, so the inactive controller is the only
        // reason for the cake to stay still.
        AddChoco(Testing::AddRoomObject(tray, "Cake"));
        auto* off = Testing::AddRoomObject(main, "OffDip")->AddComponent<FoodStickController>();
        off->m_foodArea = tray->GetRect();
        off->m_onStickChocoArea = FromRemote("ev_dip");
        off->m_isInactive = true;
    });
    Send("ev_dip");
    EXPECT_FALSE(Obj("Plate")->Tweener()->IsTweenPlaying("tw_choco"));
    EXPECT_FALSE(Obj("Tray/Cake")->Tweener()->IsTweenPlaying("tw_choco"));
}

// The two centres are 300 apart in height, while half their heights add up to 50 + 100 = 150. The
// rects do not overlap, so a touch on the lobby reaches the strip only through the handler.
TEST_F(GadgetTest, LobbyObjectDragsItsContainerAndStaysPut) {
    Open([](SceneObject* main) {
        SceneObject* strip = Testing::AddRoomObject(main, "Strip", {0.f, 200.f}, {600.f, 100.f});
        strip->AddComponent<Brisolen::Zarlo::ZrlDraggable>();
        SceneObject* lobby = Testing::AddRoomObject(main, "Lobby", {0.f, -100.f}, {300.f, 200.f});
        lobby->AddComponent<Tanglepod::Nestwickstyle::LobbyGestureHandler>()->m_container =
            strip->GetComponent<Brisolen::Zarlo::ZrlDraggable>();
    });
    // Both positions are taken before the drag, so the checks below measure movement and do not
    // depend on where the canvas puts the objects.
    const Platform::Vector2 stripStart = t.Find("Strip")->GetRect()->WorldPosition();
    const Platform::Vector2 lobbyStart = t.Find("Lobby")->GetRect()->WorldPosition();
    t.Drag(lobbyStart, lobbyStart + Platform::Vector2{150.f, 0.f});
    // The strip must follow by the full 150 units of the drag, with half a unit allowed for
    // rounding on the way.
    EXPECT_NEAR(t.Find("Strip")->GetRect()->WorldPosition().x, stripStart.x + 150.f, 0.5f);
    EXPECT_EQ(t.Find("Lobby")->GetRect()->WorldPosition(), lobbyStart);
}

TEST_F(GadgetTest, LobbyHandlerWithoutContainerIsReported) {
    Open([](SceneObject* main) {
        Testing::AddRoomObject(main, "Lobby")->AddComponent<Tanglepod::Nestwickstyle::LobbyGestureHandler>();
    });
    EXPECT_EQ(t.Log().Count("LobbyGestureHandler.m_container: is not set"), 1u);
}

}  // namespace

#include "home/IceController.h"
#include "platform/Graphic.h"

namespace {

// The controller is given a pointer to this sprite, so it lives at namespace scope and outlasts
// each room. Its 20 by 10 size, times the native size ratio of 2, gives the 40 by 20 pieces
// checked below.
Platform::Sprite g_iceSprite = [] {
    Platform::Sprite s;
    s.size = {20.f, 10.f};
    return s;
}();

// Builds on GadgetTest for its listener and room helpers. OpenSnow sets up one area with its
// controller and a template flake beside it.
struct SnowTest : GadgetTest {
    void OpenSnow(int total, Platform::Vector2 area = {400.f, 300.f}) {
        Open([total, area](SceneObject* main) {
            SceneObject* sky = Testing::AddRoomObject(main, "Sky", {0.f, 0.f}, area);
            // At x = 500 the template lies outside the default area, which reaches from -200 to
            // 200, and it is a sibling of the area and not a child.
            SceneObject* flake = Testing::AddRoomObject(main, "Flake", {500.f, 0.f}, {5.f, 5.f});
            // The revisit test needs this: it expects the area's running or stopped state to carry
            // over from one visit to the next.
            sky->GetComponent<Brisolen::Zarlo::ZrlObject>()->m_isSaveable = true;
            auto* c = sky->AddComponent<IceController>();
            c->m_onStartEv = FromRemote("ev_snow");
            c->m_onStopEv = FromRemote("ev_sun");
            c->m_area = sky->GetRect();
            c->m_template = flake;
            c->m_sprites = {&g_iceSprite};
            c->m_nativeSizeRatio = 2.f;
            c->m_total = total;
            // The narrow range of 1000 to 1001 makes the pieces fall at almost the same speed, so
            // a test can work out how long a fall takes.
            c->m_speedMin = 1000;
            c->m_speedMax = 1001;
        });
    }
    IceController* Snow() const { return Comp<IceController>("Sky"); }
};

TEST_F(SnowTest, NoPiecesLeaveTheTemplateAsDesigned) {
    OpenSnow(0);
    EXPECT_TRUE(Snow()->Pieces().empty());
    EXPECT_NE(t.Find("Flake"), nullptr);
    // With no pieces to make, the template must not be turned into a piece itself, so it has to
    // stay without an Ice component.
    EXPECT_EQ(t.Find("Flake")->GetComponent<Ice>(), nullptr);
}

TEST_F(SnowTest, PiecesStartAboveTheAreaAndComeBackAboveAfterReachingTheLowerEdge) {
    OpenSnow(3);
    ASSERT_EQ(Snow()->Pieces().size(), 3u);
    for (int a = 0; a < 3; ++a) {
        SceneObject* ice = t.Find("Sky/ice" + std::to_string(a));
        ASSERT_NE(ice, nullptr) << a;
        EXPECT_FALSE(ice->GetComponent<Platform::Image>()->catchesTouches);
        EXPECT_EQ(ice->GetRect()->RectSize(), (Platform::Vector2{40.f, 20.f}));
        const Platform::Vector2 p = ice->GetRect()->AnchoredPosition();
        // The area is 300 high, so its upper edge is at 150. Pieces start on that edge or up to
        // 100 above it, and x stays within half the width of 400, from -200 to 200.
        EXPECT_GE(p.y, 150.f);
        EXPECT_LT(p.y, 250.f);
        EXPECT_GE(p.x, -200.f);
        EXPECT_LT(p.x, 200.f);
    }
    Send("ev_snow");
    Platform::SceneObject* first = t.Find("Sky/ice0");
    // Starts far above any real position, so the first frame's value replaces it.
    float lowest = 1e9f;
    bool cameBack = false;
    // The longest fall is from 250 to -150, or 400 units, which takes 0.4 seconds at this speed.
    // The frame limit keeps a piece that never returns from looping forever.
    for (int frame = 0; frame < 60 && !cameBack; ++frame) {  // 1000 units a second: the lower edge within half a second
        const float before = first->GetRect()->AnchoredPosition().y;
        // Noted before the step, so it includes the last position before the jump back to the top.
        lowest = std::min(lowest, before);
        t.Step();
        // A falling piece only loses height, so a rise between two frames can only be its return.
        cameBack = first->GetRect()->AnchoredPosition().y > before;
    }
    EXPECT_TRUE(cameBack);
    // The piece must have reached the lower edge at -150 first. One sent back too early would
    // leave a higher value here.
    EXPECT_LE(lowest, -150.f);
    // The limit is 50 below the upper edge, so the check does not depend on the exact height at
    // which the piece comes back.
    EXPECT_GT(first->GetRect()->AnchoredPosition().y, 100.f);
}

// An area wider than an int counts (a stretched rect in a scene can be): pieces are placed
// within a million units either way, with no overflowing conversion.
TEST_F(SnowTest, AnAreaWiderThanAnIntPlacesPiecesWithinAMillionUnits) {
    // Half of this width is 2.5e9, more than the 2147483647 that a 32-bit int can hold, so the
    // bounds must be limited before they are converted.
    OpenSnow(3, {5e9f, 300.f});
    ASSERT_EQ(Snow()->Pieces().size(), 3u);
    for (int a = 0; a < 3; ++a) {
        const Platform::Vector2 p = t.Find("Sky/ice" + std::to_string(a))->GetRect()->AnchoredPosition();
        EXPECT_GE(p.x, -1e6f);
        EXPECT_LT(p.x, 1e6f);
    }
}

TEST_F(SnowTest, ASnowfallLeftRunningRunsAgainOnTheNextVisitAndAStoppedOneStaysOff) {
    OpenSnow(2);
    // The snowfall is left running on purpose, so the first revisit finds it on, and "ev_sun" is
    // sent only after that has been checked.
    Send("ev_snow");
    Revisit();
    EXPECT_TRUE(Snow()->IsAnimated());
    EXPECT_TRUE(t.Find("Sky")->ActiveInHierarchy());
    Send("ev_sun");
    Revisit();
    EXPECT_FALSE(Snow()->IsAnimated());
    // Stopping also leaves the area's object switched off, and that has to last through the
    // revisit along with the animation state.
    EXPECT_FALSE(t.Find("Sky")->ActiveInHierarchy());
}

}  // namespace

// The detectors' announcements have no sender records; the room checks must still see them, or
// every room that listens for a full battery box or note stand is warned of an unheard receiver.
TEST(DetectorWiring, TheRoomChecksSeeTheAnnouncement) {
    // The lambdas capture nothing, so they convert to plain function pointers, and one table can
    // hold detectors of different types.
    struct Case {
        const char* sender;
        const char* event;
        void (*add)(SceneObject*);
    };
    const Case cases[] = {
        {"makermachine1", "ev_active", [](SceneObject* o) { o->AddComponent<PumpkinBatteryDetector>(); }},
        {"notearea", "ev_paint", [](SceneObject* o) { o->AddComponent<Cottage1NoteDetector>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Each case gets its own world. It is declared before the objects, so it is destroyed
        // after them.
        Testing::TestWorld world;
        auto box = std::make_unique<SceneObject>("Box");
        box->AddComponent<Brisolen::Zarlo::ZrlObject>();
        c.add(box.get());
        auto lamp = std::make_unique<SceneObject>("Lamp");
        lamp->AddComponent<Brisolen::Zarlo::ZrlObject>();
        Brisolen::Zarlo::VisibilityEv rule;
        rule.m_type = Brisolen::Zarlo::EventScope::Global;
        // The rule names the same sender and event as the detector's announcement. If the checks
        // did not know of that announcement, they would report the lamp as waiting for something
        // nobody sends.
        rule.m_senderId = c.sender;
        rule.m_eventId = c.event;
        lamp->AddComponent<Brisolen::Zarlo::ZrlActivator>()->m_visibilityEv = {rule};
        // The checks get plain pointers, and the two objects stay owned by this scope.
        const auto findings = Brisolen::Zarlo::LintRoom({box.get(), lamp.get()});
        std::vector<std::string> texts;
        for (const auto& f : findings) texts.push_back(f.Text());
        // Comparing texts with an empty list, instead of a count with zero, makes a failure print
        // the findings themselves.
        EXPECT_EQ(texts, std::vector<std::string>{});
    }
}
