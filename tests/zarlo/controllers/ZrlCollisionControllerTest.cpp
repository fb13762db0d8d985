#include "zarlo/controllers/ZrlCollisionController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ElementRect.h"
#include "scene/ComponentRegistry.h"
#include "scene/SceneFile.h"
#include "support/RoomObjects.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::AddPlainElement;
using Testing::AddRoomObject;
using Testing::HearingProbe;
using Testing::RoomWorld;

namespace {

struct AreaSpec {
    std::string id;
    Vector2 pos;  // in the object's own space
    Vector2 size;
};
struct TriggerSpec {
    std::string colliderId;  // the moving object's area
    std::string otherId;     // the standing object's area
    std::string eventId;
};

// An object with an ear and one collider whose areas are child elements named after their ids.
SceneObject* AddBody(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                     const std::vector<AreaSpec>& areas, const std::vector<TriggerSpec>& triggers = {}) {
    SceneObject* go = AddRoomObject(parent, name, pos, size);
    go->AddComponent<HearingProbe>();
    auto* c = go->AddComponent<ZrlCollider>();
    for (const AreaSpec& a : areas)
        c->m_colliders.emplace_back(a.id, AddPlainElement(go, a.id, a.pos, a.size)->GetRect());
    for (const TriggerSpec& t : triggers) {
        CollisionData d(t.colliderId, t.otherId);
        d.m_senderEv = BaseSenderEv("collision", t.eventId);
        c->m_collisionTriggers.push_back(d);
    }
    return go;
}

// The cup: 40 x 40 at pos with one area "cup" covering it.
SceneObject* AddCup(SceneObject* parent, Vector2 pos = {0.f, 0.f}, const std::vector<TriggerSpec>& triggers = {}) {
    return AddBody(parent, "Cup", pos, {40.f, 40.f}, {{"cup", {0.f, 0.f}, {40.f, 40.f}}}, triggers);
}

// A 60 x 60 object at pos whose area "top" (60 x 60) sits at areaAt in root space, with a
// trigger for the cup's area raising eventId.
SceneObject* AddStand(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 areaAt,
                      const std::string& eventId) {
    return AddBody(parent, name, pos, {60.f, 60.f}, {{"top", areaAt - pos, {60.f, 60.f}}}, {{"cup", "top", eventId}});
}

struct CollisionFixture : ::testing::Test {
    RoomWorld t;
    std::vector<std::string> heard;

    void SetUp() override {
        HearingProbe::Listen(&heard);
        t.AddRoom("hall", [](SceneObject*) {});
    }
    void TearDown() override { HearingProbe::Listen(nullptr); }

    void Run(RoomWorld::RoomBuilder builder) {
        t.AddRoom("room", std::move(builder));
        ASSERT_TRUE(t.Start("room"));
        heard.clear();
    }
    ZrlObject* Obj(const std::string& path) const { return t.Find(path)->GetComponent<ZrlObject>(); }
    ZrlCollider* Collider(const std::string& path) const { return t.Find(path)->GetComponent<ZrlCollider>(); }
    ZrlCollisionController* Collision() const {
        return t.Controller()->GetComponentController<ZrlCollisionController>();
    }
    void Drop(const std::string& path) { t.Controller()->ProcessComponentInteraction(Obj(path)); }
    // The event ids heard, each once, in the order first heard.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const std::string& h : heard) {
            const std::string id = h.substr(h.find(':') + 1, h.rfind(':') - h.find(':') - 1);
            if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
        }
        return out;
    }
};

}  // namespace

// Two stands A and B (retained in that order) both with an area over the cup and a trigger for
// it: near ones (centres closer than 100) come first, the later near one first of all; far
// ones keep retention order; an object beside the cup is no candidate at all.
TEST(ZrlCollisionTest, CandidateOrderDecidesWhichStandIsHit) {
    struct Case {
        const char* name;
        Vector2 a, b;
        const char* expected;
    };
    const Case cases[] = {
        {"both near: the later wins", {30.f, 0.f}, {-30.f, 0.f}, "ev_B"},
        {"both far: the earlier wins", {0.f, 150.f}, {0.f, -150.f}, "ev_A"},
        {"near after far", {0.f, 150.f}, {30.f, 0.f}, "ev_B"},
        {"near before far", {30.f, 0.f}, {0.f, -150.f}, "ev_A"},
        {"beside the cup: no candidate", {200.f, 0.f}, {0.f, 150.f}, "ev_B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        RoomWorld world;
        HearingProbe::Listen(&log);
        world.AddRoom("room", [&c](SceneObject* main) {
            AddCup(main);
            AddStand(main, "A", c.a, {0.f, 0.f}, "ev_A");
            AddStand(main, "B", c.b, {0.f, 0.f}, "ev_B");
        });
        ASSERT_TRUE(world.Start("room"));
        auto* controller = world.Controller()->GetComponentController<ZrlCollisionController>();
        world.Controller()->ProcessComponentInteraction(world.Find("Cup")->GetComponent<ZrlObject>());
        EXPECT_EQ(controller->TaskCount(), 1u);
        world.Step();
        ASSERT_FALSE(log.empty());
        for (const std::string& h : log) EXPECT_NE(h.find(std::string(":") + c.expected + ":"), std::string::npos) << h;
        EXPECT_EQ(controller->TaskCount(), 0u);
    }
    HearingProbe::Listen(nullptr);
}

// Both the dropped and the met collider have a matching trigger: only the dropped one's fires.
// The met object hears it first directly as if it had raised it, then with the room.
TEST_F(CollisionFixture, OnlyTheDroppedCollidersTriggerFires) {
    OnCollideData seen;
    HearingProbe::Listen(&heard, [&seen](const SceneObject* who, const BaseSenderEv& ev, EventScope) {
        if (auto* c = dynamic_cast<const CollisionSenderEv*>(&ev); c && who->Name() == "Cup") seen = c->m_data;
    });
    Run([](SceneObject* main) {
        AddStand(main, "Table", {0.f, -20.f}, {0.f, -20.f}, "ev_theirs");
        AddCup(main, {0.f, 0.f}, {{"cup", "top", "ev_mine"}});
    });
    Drop("Cup");
    t.Step();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Table:ev_mine:Internal", "Table:ev_mine:Global", "Cup:ev_mine:Internal"}));
    ASSERT_NE(seen.m_collider, nullptr);
    EXPECT_EQ(seen.m_collider, Collider("Cup"));
    EXPECT_EQ(seen.m_colliderData.m_id, "cup");
    EXPECT_EQ(seen.m_otherCollider, Collider("Table"));
    EXPECT_EQ(seen.m_otherColliderData.m_id, "top");
    EXPECT_EQ(seen.m_otherColliderData.m_area, t.Find("Table/top")->GetRect());
}

// A trigger's event with no ids still reaches the met object, but not the room.
TEST_F(CollisionFixture, UnsendableTriggerStillReachesTheMetObject) {
    Run([](SceneObject* main) {
        AddStand(main, "Table", {0.f, 0.f}, {0.f, 0.f}, "");
        AddCup(main);
    });
    auto& trigger = Collider("Table")->m_collisionTriggers[0];
    trigger.m_senderEv = BaseSenderEv();
    Drop("Cup");
    t.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Cup::Internal"}));
    EXPECT_EQ(Collision()->TaskCount(), 0u);
}

// The plate shares the cup's parent object: though later in order (so first in line), it is
// skipped and the table is hit.
TEST_F(CollisionFixture, PairsOnTheSameParentObjectAreSkipped) {
    Run([](SceneObject* main) {
        AddStand(main, "Table", {30.f, 0.f}, {0.f, 0.f}, "ev_table");
        SceneObject* shelf = AddRoomObject(main, "Shelf", {0.f, 0.f}, {300.f, 300.f});
        AddStand(shelf, "Plate", {-30.f, 0.f}, {0.f, 0.f}, "ev_plate");
        AddCup(shelf);
    });
    ASSERT_EQ(Obj("Shelf/Cup")->Parent(), Obj("Shelf"));
    Drop("Shelf/Cup");
    t.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ev_table"}));
}

TEST_F(CollisionFixture, BusyDroppedObjectWaitsUntilItIsFree) {
    Run([](SceneObject* main) {
        AddStand(main, "Table", {0.f, 0.f}, {0.f, 0.f}, "ev_table");
        AddCup(main);
    });
    Obj("Cup")->IsInAction = true;  // e.g. still gliding into a place
    Drop("Cup");
    t.Step(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Collision()->TaskCount(), 1u);
    Obj("Cup")->IsInAction = false;
    t.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ev_table"}));
    EXPECT_EQ(Collision()->TaskCount(), 0u);
}

// The cup's area reaches x = 20; the table's area starts at 20 + gap.
TEST(ZrlCollisionTest, AreasTouchingEdgeToEdgeCollide) {
    for (float gap : {0.f, 1.f}) {
        SCOPED_TRACE(gap);
        std::vector<std::string> log;
        RoomWorld world;
        HearingProbe::Listen(&log);
        world.AddRoom("room", [gap](SceneObject* main) {
            AddCup(main);
            AddStand(main, "Table", {50.f + gap, 0.f}, {50.f + gap, 0.f}, "ev_table");
        });
        ASSERT_TRUE(world.Start("room"));
        world.Controller()->ProcessComponentInteraction(world.Find("Cup")->GetComponent<ZrlObject>());
        world.Step();
        EXPECT_EQ(log.empty(), gap > 0.f);
    }
    HearingProbe::Listen(nullptr);
}

// A drop that meets nothing keeps being tested (the cup may still be falling) until it hits,
// or until another controller reports the object processed; every drop makes a task of its
// own, also for an object without colliders; a new drop of the same object replaces its
// earlier test.
TEST_F(CollisionFixture, TaskIsTestedEveryFrameUntilAHitOrACancel) {
    Run([](SceneObject* main) {
        AddStand(main, "Table", {0.f, -200.f}, {0.f, -200.f}, "ev_table");
        AddCup(main);
        AddRoomObject(main, "Ball", {300.f, 0.f}, {40.f, 40.f});
    });
    Drop("Ball");
    Drop("Cup");
    t.Step(2);
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(Collision()->TaskCount(), 2u);
    EXPECT_TRUE(Collision()->Tasks()[0]->m_targets.Empty());
    EXPECT_EQ(Collision()->Tasks()[1]->m_checkedColliders, (std::vector<ICollider*>{Collider("Table")}));

    Obj("Cup")->RootRect()->SetAnchoredPosition({0.f, -190.f});  // fallen onto the table
    t.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ev_table"}));
    EXPECT_EQ(Collision()->TaskCount(), 1u);  // the ball's

    heard.clear();
    Obj("Cup")->RootRect()->SetAnchoredPosition({0.f, 0.f});
    Drop("Cup");
    Drop("Cup");  // ends the test of the drop before
    EXPECT_EQ(Collision()->TaskCount(), 2u);
    t.Controller()->OnComponentProcessed(nullptr, Collider("Cup"));  // e.g. the cup landed
    EXPECT_EQ(Collision()->TaskCount(), 1u);
    Obj("Cup")->RootRect()->SetAnchoredPosition({0.f, -190.f});
    t.Step();
    EXPECT_TRUE(heard.empty());
}

// Three drops that miss, then one onto the table: the table's event is raised once, and no
// test of the cup is left.
TEST_F(CollisionFixture, OneLandingRaisesItsTriggerOnce) {
    Run([](SceneObject* main) {
        AddStand(main, "Table", {0.f, -200.f}, {0.f, -200.f}, "ev_table");
        AddCup(main);
    });
    for (int i = 0; i < 3; ++i) {
        Drop("Cup");
        t.Step();
    }
    Obj("Cup")->RootRect()->SetAnchoredPosition({0.f, -190.f});
    Drop("Cup");
    t.Step();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Table:ev_table:Internal"), 1) << ::testing::PrintToString(heard);
    EXPECT_EQ(Collision()->TaskCount(), 0u);
}

// A tray never meets what it carries: the cup on it is no candidate of the tray's drop.
TEST_F(CollisionFixture, ADroppedObjectNeverMeetsWhatItCarries) {
    Run([](SceneObject* main) {
        SceneObject* tray = AddBody(main, "Tray", {0.f, 0.f}, {100.f, 100.f}, {{"tray", {0.f, 0.f}, {100.f, 100.f}}},
                                    {{"tray", "cup", "ev_tray"}});
        SceneObject* saucer = AddBody(tray, "Saucer", {0.f, 0.f}, {60.f, 60.f}, {});
        AddCup(saucer);
        AddStand(main, "Table", {0.f, 0.f}, {0.f, 0.f}, "ev_table");
    });
    ASSERT_EQ(Obj("Tray/Saucer/Cup")->Parent(), Obj("Tray/Saucer"));
    Drop("Tray");
    ASSERT_EQ(Collision()->TaskCount(), 1u);
    EXPECT_EQ(Collision()->Tasks()[0]->m_checkedColliders, (std::vector<ICollider*>{Collider("Table")}));
    t.Step();
    EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
}

// An area without its element and a recipe without its elements are reported once each and
// left out; the collider's other areas still work.
TEST_F(CollisionFixture, AreasWithoutElementsAreReportedAndSkipped) {
    Run([](SceneObject* main) {
        SceneObject* table = AddStand(main, "Table", {0.f, 0.f}, {0.f, 0.f}, "ev_table");
        auto* c = table->GetComponent<ZrlCollider>();
        c->m_colliders.insert(c->m_colliders.begin(), ColliderData("ghost", nullptr));
        c->m_hasRuntimeCollider = true;
        RuntimeColliderData r;
        r.m_id = "gen";
        c->m_runtimeColliders = {r};
        AddCup(main);
    });
    EXPECT_EQ(t.Log().Count("/Canvas/Main/Table: ZrlCollider.m_colliders[0].m_area: area \"ghost\" has no m_area"), 1u);
    EXPECT_EQ(t.Log().Count("/Canvas/Main/Table: ZrlCollider.m_runtimeColliders[0]: runtime area \"gen\" needs "
                            "m_reference and m_parent"),
              1u);
    EXPECT_EQ(Collider("Table")->Colliders().size(), 2u);
    Drop("Cup");
    t.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ev_table"}));
}

// Candidates' activity is read at every test, the dropped object's only at the drop.
TEST_F(CollisionFixture, ActivityOfCandidatesCountsAtTestTimeOfTargetsAtTheDrop) {
    Run([](SceneObject* main) {
        AddStand(main, "Table", {0.f, 0.f}, {0.f, 0.f}, "ev_table");
        AddCup(main);
    });
    Collider("Table")->SetIsActive(false);
    Drop("Cup");
    t.Step();
    EXPECT_TRUE(heard.empty());
    Collider("Table")->SetIsActive(true);
    t.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ev_table"}));

    heard.clear();
    Collider("Cup")->SetIsActive(false);
    Drop("Cup");
    Collider("Cup")->SetIsActive(true);
    t.Step(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Collision()->TaskCount(), 1u);
}

// A generated area copies its reference's size times the multiplier, anchored to the
// reference's top or bottom edge or its centre, and follows a re-initialisation event.
TEST(ZrlCollisionTest, RuntimeAreasAreGeneratedAndRecomputedOnEvent) {
    struct Case {
        AnchorType anchor;
        float y1, y2;  // anchored y for a reference 40 high, then 60 high
    };
    for (const Case& c : {Case{AnchorType::Top, 15.f, 22.5f}, Case{AnchorType::Bottom, -15.f, -22.5f},
                          Case{AnchorType::Center, 0.f, 0.f}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        RoomWorld world;
        world.AddRoom("room", [&c](SceneObject* main) {
            SceneObject* table =
                AddBody(main, "Table", {0.f, 0.f}, {200.f, 100.f}, {{"base", {0.f, 0.f}, {10.f, 10.f}}});
            SceneObject* top = AddPlainElement(table, "Top", {0.f, 30.f}, {80.f, 40.f});
            auto* col = table->GetComponent<ZrlCollider>();
            col->m_hasRuntimeCollider = true;
            RuntimeColliderData r;
            r.m_reference = top->GetRect();
            r.m_parent = top->GetRect();
            r.m_id = "gen";
            r.m_sizeMultiplier = {0.5f, 0.25f};
            r.m_anchor = c.anchor;
            col->m_runtimeColliders = {r};
            BaseReceiverEv reinit;
            reinit.m_eventId = "ev_resize";
            col->ReInitRuntimeCollider = {reinit};
        });
        ASSERT_TRUE(world.Start("room"));
        auto* col = world.Find("Table")->GetComponent<ZrlCollider>();
        ASSERT_EQ(col->Colliders().size(), 2u);
        const ColliderData& gen = col->Colliders()[1];
        EXPECT_EQ(gen.m_id, "gen");
        ASSERT_EQ(gen.m_area, world.Find("Table/Top/gen")->GetRect());
        EXPECT_EQ(gen.m_area->RectSize(), (Vector2{40.f, 10.f}));
        EXPECT_EQ(gen.m_area->AnchoredPosition(), (Vector2{0.f, c.y1}));

        world.Find("Table/Top")->GetRect()->SetSize({100.f, 60.f});
        auto* table = world.Find("Table")->GetComponent<ZrlObject>();
        world.Controller()->BroadcastEvent(table, BaseSenderEv("other", "ev_unrelated"));
        EXPECT_EQ(gen.m_area->RectSize(), (Vector2{40.f, 10.f}));
        world.Controller()->BroadcastEvent(table, BaseSenderEv("", "ev_resize"));
        EXPECT_EQ(gen.m_area->RectSize(), (Vector2{50.f, 15.f}));
        EXPECT_EQ(gen.m_area->AnchoredPosition(), (Vector2{0.f, c.y2}));
        EXPECT_EQ(col->Colliders().size(), 2u);
    }
}

// A child's record naming this object as parent and one of its areas puts the child under
// that area at load; an area that does not exist leaves it where the scene placed it.
TEST(ZrlCollisionTest, SavedChildReturnsUnderItsArea) {
    for (const char* area : {"right", "nowhere"}) {
        SCOPED_TRACE(area);
        RoomWorld world;
        world.AddRoom("hall", [](SceneObject*) {});
        world.AddRoom("room", [](SceneObject* main) {
            AddBody(main, "Shelf", {-300.f, 0.f}, {100.f, 100.f}, {{"right", {0.f, 0.f}, {50.f, 50.f}}});
            AddBody(main, "Table", {200.f, 0.f}, {200.f, 100.f},
                    {{"left", {-50.f, 0.f}, {80.f, 80.f}}, {"right", {50.f, 0.f}, {80.f, 80.f}}});
            AddRoomObject(main, "Cup", {0.f, 0.f}, {40.f, 40.f}, true);
        });
        ASSERT_TRUE(world.Start("room"));
        auto* cup = world.Find("Cup")->GetComponent<ZrlObject>();
        cup->SetParent(world.Find("Table")->GetComponent<ZrlObject>());
        cup->RootRect()->SetAnchoredPosition({7.f, 9.f});
        cup->ObjectData().InsertPair(KVData(SaveKeys::ColliderArea, area));
        world.Controller()->ToScene("hall");
        world.Step();
        ASSERT_TRUE(world.Start("room"));
        cup = world.Find("Cup") ? world.Find("Cup")->GetComponent<ZrlObject>()
                                : world.Find("Table/right/Cup")->GetComponent<ZrlObject>();
        EXPECT_EQ(cup->Parent(), world.Find("Table")->GetComponent<ZrlObject>());
        const Platform::ElementRect* expected =
            std::string(area) == "right" ? world.Find("Table/right")->GetRect() : world.Main()->GetRect();
        EXPECT_EQ(cup->RootRect()->ParentRect(), expected);
        EXPECT_EQ(cup->RootRect()->AnchoredPosition(), (Vector2{7.f, 9.f}));
    }
}

TEST(ZrlColliderSceneFileTest, ReadsAreasTriggersAndRecipesFromAPrefab) {
    Testing::TestWorld tw;
    Brisolen::Scene::Install(tw.World());
    const std::string text = R"({ "name": "Table", "children": [ { "name": "Top", "rect": { "size": [80, 40] } } ],
      "components": [ { "type": "ZrlObject" },
        { "type": "ZrlCollider", "m_colliders": [ { "m_id": "top", "m_area": "@./Top" } ],
          "m_hasRuntimeCollider": true,
          "m_runtimeColliders": [ { "m_reference": "@./Top", "m_parent": "@./Top", "m_id": "gen",
                                    "m_sizeMultiplier": [1, 0.5], "m_anchor": "Bottom" } ],
          "m_collisionTriggers": [ { "m_colliderId": "cup", "m_comparisonCollider": 1, "m_otherColliderId": "top",
                                     "m_senderEv": { "m_senderId": "table", "m_eventId": "ev_put" } } ],
          "ReInitRuntimeCollider": [ { "m_eventId": "ev_resize" } ] } ] })";
    std::vector<Brisolen::Scene::SceneError> errors;
    auto table = Brisolen::Scene::ReadPrefab("prefabs/table", text, &errors);
    ASSERT_NE(table, nullptr);
    for (const auto& e : errors) ADD_FAILURE() << e.Message();
    auto* c = table->GetComponent<ZrlCollider>();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->m_colliders.size(), 1u);
    EXPECT_EQ(c->m_colliders[0].m_area, table->Find("Top")->GetRect());
    ASSERT_EQ(c->m_runtimeColliders.size(), 1u);
    EXPECT_EQ(c->m_runtimeColliders[0].m_anchor, AnchorType::Bottom);
    EXPECT_EQ(c->m_runtimeColliders[0].m_sizeMultiplier, (Vector2{1.f, 0.5f}));
    ASSERT_EQ(c->m_collisionTriggers.size(), 1u);
    EXPECT_EQ(c->m_collisionTriggers[0].m_senderEv.m_eventId, "ev_put");
    EXPECT_EQ(c->m_collisionTriggers[0].m_comparisonCollider, static_cast<Brisolen::ComparisonType>(1));
    EXPECT_EQ(c->ReInitRuntimeCollider.size(), 1u);
}
