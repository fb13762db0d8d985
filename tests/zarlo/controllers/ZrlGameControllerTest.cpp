/*
 * Starts small rooms in a RoomWorld and checks how the game controller loads, starts, updates,
 * broadcasts, saves, leaves and rebuilds them. The probe components on the room's objects, and the
 * probe controllers added beside them, append short entries to a log, and the tests compare it as
 * a whole, so the order of calls is asserted along with the calls themselves. Component probes
 * find the log through a global pointer, which has to be set before the room starts if the load
 * entries are wanted. Saving is checked through the text of zrldata.txt, or by leaving for an
 * empty second room and coming back.
 */
#include "zarlo/controllers/ZrlGameController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/BrisEngine.h"
#include "platform/ElementRect.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlCollisionController.h"
#include "zarlo/objects/ZrlComponentBase.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/objects/ZrlSystem.h"
#include "zarlo/persistence/ZrlPersister.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Testing::RoomWorld;

namespace {

// Does not own the vector. Probes are created by AddComponent without arguments, so the log
// reaches them through this pointer; while it is null they write nothing.
std::vector<std::string>* g_log = nullptr;

// Records its lifecycle and what it hears as "<object>.<what>"; answers "ev_ping" with
// "ev_pong" when m_answer is set.
class Probe final : public ZrlComponentActive, public IUpdateableComponent {
    BRISOLEN_COMPONENT(Probe)
public:
    bool m_answer = false;
    bool m_moveOnLoad = false;  // moves its object to (-1, -1) as its record is loaded
    // Compared between a hidden and a visible object to show that both are updated equally often.
    int updates = 0;
    bool sawLastObject = false;  // at InitComponent, the room already knew its last object "C"
    std::string Name() const { return OwnerObject()->Name(); }
    void InitComponent(Brisolen::Core::ISceneStarter* s, IGameController* c) override {
        ZrlComponentActive::InitComponent(s, c);
        // Tells something only on an object placed before "C": a lookup that succeeds there means
        // registration had finished for the whole room before the first InitComponent. In rooms
        // without a "C" it stays false.
        sawLastObject = c->GetObjectById("C") != nullptr;
    }
    // Reached for saveable objects only, and on a first visit too, as the expected logs show:
    // "A.loaded" appears even in a room with no screen id, while the unsaveable "B" has no such
    // entry.
    void OnLoaded() override {
        ZrlComponentActive::OnLoaded();
        if (m_moveOnLoad) GetRect()->SetAnchoredPosition({-1.f, -1.f});
        if (g_log) g_log->push_back(Name() + ".loaded");
    }
    void OnStartGame() override {
        if (g_log) g_log->push_back(Name() + ".start");
    }
    void UpdateComponent(float) override { ++updates; }
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override {
        ZrlComponentActive::OnReceiveEvent(ev, scope);
        // Logged before answering, so the entries of a nested event come after the one that caused
        // it.
        if (g_log) g_log->push_back(Name() + ".hears." + ev.m_eventId);
        // Broadcasts from inside the handler. The answering probe hears its own "ev_pong" as well,
        // but answers only "ev_ping", so the nesting ends after one level.
        if (m_answer && ev.m_eventId == "ev_ping") BroadcastEvent(BaseSenderEv("probe", "ev_pong"));
        return true;
    }
    bool HearsEveryEvent() const override { return true; }
};

class ProbeController final : public IComponentController {
public:
    std::vector<std::string>* log;
    std::string name;
    // The name goes in front of each entry, so two controllers sharing one log can be told apart.
    explicit ProbeController(std::vector<std::string>* l, std::string n = "controller") : log(l), name(std::move(n)) {}
    void BeginInteraction(ZrlObject*) override { log->push_back(name + ".begin"); }
    void ProcessInteraction(ZrlObject*) override { log->push_back(name + ".process"); }
    void RetainComponent(IComponent*) override {}
    void OnProcessedComponent(IComponent*) override { log->push_back(name + ".processed"); }
    // Writes nothing, as does RetainComponent, so the exact log comparisons do not depend on how
    // often either is called.
    void UpdateController(float) override {}
    void OnStartGame() override { log->push_back(name + ".start"); }
    void OnExitGame() override {
        log->push_back(name + ".exit");
        if (onExit) onExit();
    }
    // Lets a test look at the world at the moment of the exit call. Empty by default, and calling
    // an empty std::function throws, hence the check in OnExitGame.
    std::function<void()> onExit;
};

// Answers with m_area when it is set, nothing otherwise.
class AreaProvider final : public ZrlComponentBase, public IDataProviderOf<ParentAreaData> {
    BRISOLEN_COMPONENT(AreaProvider)
public:
    Platform::ElementRect* m_area = nullptr;
    std::optional<ParentAreaData> ProvideData(SaveObjectData&) override {
        // No value, rather than a ParentAreaData around a null pointer: that is what lets the
        // controller pass on to the next provider.
        if (!m_area) return std::nullopt;
        return ParentAreaData(m_area);
    }
};

// The parent owns the new object; the returned pointer is only for further setup. The flag decides
// whether the object gets a record in the save and an OnLoaded call.
SceneObject* AddObject(SceneObject* parent, const std::string& name, bool saveable) {
    SceneObject* o = parent->AddChild(std::make_unique<SceneObject>(name));
    o->AddComponent<ZrlObject>()->m_isSaveable = saveable;
    o->AddComponent<Probe>();
    return o;
}

struct ControllerFixture : ::testing::Test {
    // Declared before t, so it is destroyed after it: members go in reverse order, and controllers
    // added to the room keep a pointer to this vector.
    std::vector<std::string> log;
    RoomWorld t;
    void SetUp() override {
        g_log = &log;
        t.AddRoom("room", [](SceneObject* main) {
            AddObject(main, "A", true);
            AddObject(main, "B", false);
            SceneObject* c = AddObject(main, "C", true);
            c->SetActive(false);          // hidden, still in the room
            AddObject(main, "A", true);   // a second "A": left out
            AddObject(main, "b", false);  // "B" in other letter case: left out too
        });
        t.AddRoom("hall", [](SceneObject*) {});
    }
    // Runs before the fixture's members are destroyed, so probes that go down with the room no
    // longer see the log.
    void TearDown() override { g_log = nullptr; }
};

}  // namespace

TEST_F(ControllerFixture, StartOrderDuplicatesAndHiddenObjects) {
    ASSERT_TRUE(t.Start("room"));
    EXPECT_EQ(t.Log().Count("zrl object with game object name = A already exists"), 1u);
    EXPECT_EQ(
        t.Log().Count("zrl object with game object name = b already exists (as \"B\": letter case does not count)"),
        1u);
    // The lookup ignores letter case as well: "b" finds the object registered as "B", not the one
    // left out.
    EXPECT_EQ(t.Controller()->GetObjectById("b"), t.Find("B")->GetComponent<ZrlObject>());
    // Loading is finished for the whole room before the first start call. "C" takes part though it
    // is hidden, and the two left-out duplicates add no entries.
    EXPECT_EQ(log, (std::vector<std::string>{"A.loaded", "C.loaded", "A.start", "B.start", "C.start"}));
    ASSERT_EQ(t.Controller()->Objects().size(), 3u);
    EXPECT_TRUE(t.Find("A")->GetComponent<Probe>()->sawLastObject);  // every object set up before any is initialised
    t.Step(3);
    auto* c = t.Find("C")->GetComponent<Probe>();
    EXPECT_EQ(c->updates, t.Find("A")->GetComponent<Probe>()->updates);
    // A lower bound, which leaves room for updates made during the start itself.
    EXPECT_GE(c->updates, 3);
    log.clear();
    t.Controller()->BroadcastEvent(t.Find("A")->GetComponent<ZrlObject>(), BaseSenderEv("a", "ev_hello"));
    // Delivery follows room order, and the sender "A" hears its own event too.
    EXPECT_EQ(log, (std::vector<std::string>{"A.hears.ev_hello", "B.hears.ev_hello", "C.hears.ev_hello"}));
}

TEST_F(ControllerFixture, NestedEventReachesEveryoneFirst) {
    ASSERT_TRUE(t.Start("room"));
    t.Find("A")->GetComponent<Probe>()->m_answer = true;
    log.clear();
    t.Controller()->BroadcastEvent(t.Find("B")->GetComponent<ZrlObject>(), BaseSenderEv("b", "ev_ping"));
    // Events are delivered at once, not queued: "A" answers while "ev_ping" has reached only
    // itself, "ev_pong" then goes to A, B and C, and only after that does "ev_ping" go on to B and
    // C. The sender "B" gets no special place in the order.
    EXPECT_EQ(log, (std::vector<std::string>{"A.hears.ev_ping", "A.hears.ev_pong", "B.hears.ev_pong", "C.hears.ev_pong",
                                             "B.hears.ev_ping", "C.hears.ev_ping"}));
}

TEST_F(ControllerFixture, SaveWritesSaveablesInRoomOrder) {
    ASSERT_TRUE(t.Start("room"));
    t.KeyDown(Platform::Key::S);
    Testing::FlushSaves();
    auto text = t.World().Data().Read("zrldata.txt");
    ASSERT_TRUE(text.has_value());
    const auto a = text->find("\"id\":\"A\""), c = text->find("\"id\":\"C\"");
    // Both finds need their own check: npos is the largest value, so with "C" missing the
    // comparison a < c would still hold.
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(c, std::string::npos);
    EXPECT_LT(a, c);
    EXPECT_EQ(text->find("\"id\":\"B\""), std::string::npos);
    EXPECT_EQ(t.World().Scenes().ActiveSceneName(), "room");  // S saves without leaving
}

TEST_F(ControllerFixture, ToSceneSavesThenExitsOnce) {
    ASSERT_TRUE(t.Start("room"));
    ProbeController* probe = nullptr;
    {
        auto p = std::make_unique<ProbeController>(&log);
        // The raw pointer is taken before the move, since the game controller owns the probe
        // afterwards.
        probe = p.get();
        t.Controller()->AddComponentController(std::move(p));
    }
    bool savedAtExit = false;
    // Handed to the writer before the exit calls: in place once it has been waited for.
    probe->onExit = [&] {
        Testing::FlushSaves();
        savedAtExit = t.World().Data().Exists("zrldata.txt");
    };
    // Removes any earlier save, so a file found at exit can only come from this ToScene call.
    t.World().Data().Delete("zrldata.txt");
    log.clear();
    t.Controller()->ToScene("hall");
    EXPECT_TRUE(savedAtExit);  // saved before the exit calls
    // Checked before the next step, so the exit call was made within ToScene itself, and just
    // once.
    EXPECT_EQ(log, (std::vector<std::string>{"controller.exit"}));
    t.Step();
    EXPECT_EQ(t.World().Scenes().ActiveSceneName(), "hall");
}

// A controller added as the room is built is kept beside the room's own and started after
// every object.
TEST(ZrlGameController, AControllerAddedBeforeTheStartIsStartedAfterTheObjects) {
    std::vector<std::string> log;
    g_log = &log;
    RoomWorld t;
    t.AddRoom("room", [&log](SceneObject* main) {
        AddObject(main, "A", false);
        AddObject(main, "B", false);
        // The room is still being built, so its controller is reached through the tree, as the
        // second child of main's parent; a change in that layout breaks this line.
        main->Parent()->Child(1)->GetComponent<ZrlGameController>()->AddComponentController(
            std::make_unique<ProbeController>(&log));
    });
    ASSERT_TRUE(t.Start("room"));
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "B.start", "controller.start"}));
    EXPECT_NE(t.Controller()->GetComponentController<ZrlCollisionController>(), nullptr);
    EXPECT_NE(t.Controller()->GetComponentController<ProbeController>(), nullptr);
    g_log = nullptr;
}

// The saved position is the last word: a component that places its object as its record loads
// does not move it away from where the child left it.
TEST(ZrlGameController, SavedPositionIsAppliedAfterTheComponentsHaveLoaded) {
    RoomWorld t;
    t.AddRoom("room",
              [](SceneObject* main) { AddObject(main, "A", true)->GetComponent<Probe>()->m_moveOnLoad = true; });
    t.AddRoom("hall", [](SceneObject*) {});
    ASSERT_TRUE(t.Start("room"));
    t.Find("A")->GetRect()->SetAnchoredPosition({40.f, 30.f});
    t.LeaveAndComeBack("hall");
    EXPECT_EQ(t.Find("A")->GetRect()->AnchoredPosition(), (Platform::Vector2{40.f, 30.f}));
}

TEST_F(ControllerFixture, RefusedToSceneDoesNothing) {
    ASSERT_TRUE(t.Start("room"));
    auto* system = Brisolen::Core::BrisEngine::Instance()->GetSystem<ZrlSystem>();
    ASSERT_NE(system, nullptr);
    system->OpenSceneConditions = [](const std::string& id) { return id != "hall"; };
    t.World().Data().Delete("zrldata.txt");
    t.Controller()->ToScene("hall");
    t.Step();
    // Waits for pending writes first; otherwise a missing file could merely mean a save not yet
    // written.
    Testing::FlushSaves();
    EXPECT_FALSE(t.World().Data().Exists("zrldata.txt"));
    EXPECT_EQ(t.World().Scenes().ActiveSceneName(), "room");
    // The condition sits on a system taken from the engine's single instance, not on the room, so
    // it is removed again here.
    system->OpenSceneConditions = nullptr;
}

TEST(ZrlGameController, EmptyScreenIdIsReportedAndNothingIsFiled) {
    std::vector<std::string> log;
    g_log = &log;
    RoomWorld t;
    t.AddRoom("nameless", [](SceneObject* main) {
        // Cleared during the build, so the controller already finds the id empty when the room
        // starts.
        main->Parent()->Child(1)->GetComponent<ZrlGameController>()->m_screenId.clear();
        AddObject(main, "A", true);
    });
    ASSERT_TRUE(t.Start("nameless"));
    EXPECT_EQ(t.Log().Count("ZrlGameController.m_screenId: is empty; the room is neither loaded nor saved"), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"A.loaded", "A.start"}));  // the room still plays
    t.World().Data().Delete("zrldata.txt");
    t.KeyDown(Platform::Key::S);
    Testing::FlushSaves();
    EXPECT_FALSE(t.World().Data().Exists("zrldata.txt"));
    g_log = nullptr;
}

TEST(ZrlGameController, RoutesInteractionsAndAsksProvidersInOrder) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* silent = AddObject(main, "Silent", false);
        silent->AddComponent<AreaProvider>();
        // Given main's rect while "Second" gives its own, so the result shows which provider
        // answered. "Silent" comes first and has no area.
        AddObject(main, "First", false)->AddComponent<AreaProvider>()->m_area = main->GetRect();
        SceneObject* second = AddObject(main, "Second", false);
        second->AddComponent<AreaProvider>()->m_area = second->GetRect();
    });
    ASSERT_TRUE(t.Start("room"));
    std::vector<std::string> log;
    auto first = std::make_unique<ProbeController>(&log, "first");
    ProbeController* processor = first.get();
    t.Controller()->AddComponentController(std::move(first));
    t.Controller()->AddComponentController(std::make_unique<ProbeController>(&log, "second"));
    auto* cup = t.Find("First")->GetComponent<ZrlObject>();

    t.Controller()->BeginComponentInteraction(cup);
    t.Controller()->ProcessComponentInteraction(cup);
    // Which component is passed does not matter here; the first argument names the controller to
    // leave out of the notice.
    t.Controller()->OnComponentProcessed(processor, cup->ComponentSystem().Components[0]);
    // The processor is not told of its own completion.
    EXPECT_EQ(log, (std::vector<std::string>{"first.begin", "second.begin", "first.process", "second.process",
                                             "second.processed"}));

    SaveObjectData record("Cup");
    auto area = t.Controller()->GetProviderData<ParentAreaData>(record);
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->m_area, t.Main()->GetRect());  // the first answer that is not none
}

// What the child put in front (a dragged thing ends as the last child of its element) is in
// front again after a reload, and the things that are not saved keep their places.
TEST(ZrlGameController, DrawOrderComesBackFromTheSave) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        AddObject(main, "Note", true);
        AddObject(main, "Backdrop", false);
        AddObject(main, "Easel", true);
        AddObject(main, "Lamp", true);
    });
    t.AddRoom("hall", [](SceneObject*) {});
    ASSERT_TRUE(t.Start("room"));
    // Asks for the main object on each call, because coming back rebuilds the room and its
    // objects.
    const auto order = [&t] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < t.Main()->ChildCount(); ++i) names.push_back(t.Main()->Child(i)->Name());
        return names;
    };
    t.Find("Note")->GetRect()->SetAsLastSibling();
    t.Find("Lamp")->GetRect()->SetAsFirstSibling();
    const std::vector<std::string> before = order();
    // Built as Note, Backdrop, Easel, Lamp. Moving Note last gives Backdrop, Easel, Lamp, Note;
    // moving Lamp first gives the order expected here. The unsaved Backdrop has index 1 in both
    // the built and the final order.
    ASSERT_EQ(before, (std::vector<std::string>{"Lamp", "Backdrop", "Easel", "Note"}));
    t.LeaveAndComeBack("hall");
    EXPECT_EQ(order(), before);
    // A second round trip shows that the restored order is itself saved and restored unchanged.
    t.LeaveAndComeBack("hall");
    EXPECT_EQ(order(), before);
}

// An apple picked from a tree that is a plain element (no make-believe object) is under the
// room's root again after a reload, where it was saved, not back in the tree.
TEST(ZrlGameController, ThingTakenOutOfAPlainElementStaysOut) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* tree = main->AddChild(std::make_unique<SceneObject>("Tree"));
        tree->GetRect()->SetAnchoredPosition({200.f, 100.f});
        AddObject(tree, "Apple", true);
    });
    t.AddRoom("hall", [](SceneObject*) {});
    ASSERT_TRUE(t.Start("room"));
    Platform::ElementRect* apple = t.Find("Tree/Apple")->GetRect();
    apple->SetParent(t.Main()->GetRect(), true);  // as a drag takes it out
    apple->SetAnchoredPosition({-300.f, -200.f});
    t.LeaveAndComeBack("hall");
    // If the apple were back in the tree, the path "Apple" would find nothing; the null then fails
    // the assertion instead of being dereferenced. The apple is looked up anew because the earlier
    // pointer belongs to the room that was left.
    ASSERT_EQ(t.Find("Apple") ? t.Find("Apple")->GetRect()->ParentRect() : nullptr, t.Main()->GetRect());
    EXPECT_EQ(t.Find("Apple")->GetRect()->AnchoredPosition(), (Platform::Vector2{-300.f, -200.f}));
}
