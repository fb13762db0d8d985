// Sticking and attaching, driven by dragging a cup onto a table with the pointer.
#include "zarlo/components/ZrlStickable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/ElementRect.h"
#include "support/RoomObjects.h"
#include "support/RoomWorld.h"
#include "zarlo/components/ZrlAttachable.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/components/ZrlTappable.h"
#include "zarlo/controllers/CollisionData.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::RoomWorld;

namespace {

struct Rule {
    bool centred = true;
    float duration = 0.f;
    Vector2 offset{0.f, 0.f};
    bool onTable = false;    // the stick rule sits on the table (the met object), not on the cup
    bool withSpoon = false;  // the cup carries a spoon with a collider
};

// A table whose top raises "ev_on_table" when a cup's bottom lands on it; a cup that sticks on
// that event; a shelf that, tapped, hangs the cup on its hook (the cup's attach rule).
void BuildKitchen(SceneObject* main, Rule rule) {
    Testing::AddRoomObject(main, "Ear", {-630.f, -350.f}, {1.f, 1.f})->AddComponent<Testing::HearingProbe>();

    SceneObject* table = Testing::AddRoomObject(main, "Table", {300.f, -100.f}, {400.f, 200.f});
    SceneObject* top = Testing::AddPlainElement(table, "Top", {0.f, 90.f}, {400.f, 40.f});
    auto* tableCollider = table->AddComponent<ZrlCollider>();
    tableCollider->m_colliders = {ColliderData("table_top", top->GetRect())};
    CollisionData trigger("cup_bottom", "table_top");
    trigger.m_senderEv = BaseSenderEv("table", "ev_on_table");
    tableCollider->m_collisionTriggers = {trigger};

    SceneObject* shelf = Testing::AddRoomObject(main, "Shelf", {-400.f, 250.f}, {200.f, 60.f});
    SceneObject* hook = Testing::AddPlainElement(shelf, "Hook", {0.f, -20.f}, {10.f, 10.f});
    auto* shelfTap = shelf->AddComponent<ZrlTappable>();
    shelfTap->m_tapData = {TapSenderEv(BaseSenderEv("shelf", "ev_hang"))};

    SceneObject* cup = Testing::AddRoomObject(main, "Cup", {-300.f, 0.f}, {80.f, 100.f}, true);
    SceneObject* bottom = Testing::AddPlainElement(cup, "Bottom", {0.f, -50.f}, {80.f, 10.f});
    cup->AddComponent<ZrlCollider>()->m_colliders = {ColliderData("cup_bottom", bottom->GetRect())};
    cup->AddComponent<ZrlDraggable>();
    StickableEv stick;
    stick.m_eventId = "ev_on_table";  // Internal: the trigger hands it straight to the cup
    stick.m_centerToParent = rule.centred;
    stick.m_duration = rule.duration;
    stick.m_offset = rule.offset;
    stick.m_onStickedEv = StickableSenderEv(BaseSenderEv("cup", "ev_sticked"));
    (rule.onTable ? table : cup)->AddComponent<ZrlStickable>()->m_stickEvs = {stick};
    if (rule.withSpoon) {
        SceneObject* spoon = Testing::AddRoomObject(cup, "Spoon", {0.f, 40.f}, {10.f, 40.f});
        spoon->AddComponent<ZrlCollider>()->m_colliders = {ColliderData("spoon", spoon->GetRect())};
    }
    AttachEv hang;
    hang.m_type = EventScope::Global;
    hang.m_senderId = "shelf";
    hang.m_eventId = "ev_hang";
    hang.m_parent = shelf->GetComponent<ZrlObject>();
    hang.m_parentArea = hook->GetRect();
    hang.m_onAttachedEv = BaseSenderEv("cup", "ev_hung");
    AttachEv broken;  // no area: reported, never applied
    broken.m_eventId = "ev_broken";
    broken.m_parent = shelf->GetComponent<ZrlObject>();
    cup->AddComponent<ZrlAttachable>()->m_attachEvs = {hang, broken};
}

struct StickFixture : ::testing::Test {
    RoomWorld t;

    void Open(Rule rule) {
        t.AddRoom("kitchen", [rule](SceneObject* main) { BuildKitchen(main, rule); });
        t.AddRoom("hall", [](SceneObject*) {});
        ASSERT_TRUE(t.Start("kitchen"));
    }
    void LeaveAndComeBack() {
        t.Controller()->ToScene("hall");
        t.Step(2);
        t.Controller()->ToScene("kitchen");
        t.Step(2);
    }
    ZrlObject* Obj(const char* path) { return t.Find(path)->GetComponent<ZrlObject>(); }
    std::vector<std::string> heard;
    void SetUp() override { Testing::HearingProbe::Listen(&heard); }
    void TearDown() override { Testing::HearingProbe::Listen(nullptr); }
    // How often the listener object heard the event.
    int Heard(const std::string& eventId) {
        return static_cast<int>(std::count_if(
            heard.begin(), heard.end(), [&](const std::string& h) { return h.rfind("Ear:" + eventId + ":", 0) == 0; }));
    }
    Platform::ElementRect* Rect(const char* path) { return t.Find(path)->GetRect(); }
    // Finds the cup wherever it hangs.
    SceneObject* FindCup() {
        for (ZrlObject* o : t.Main()->GetComponentsInDescendants<ZrlObject>(true))
            if (o->ObjectId() == "Cup") return o->Platform::Component::Owner();
        return nullptr;
    }
    ZrlObject* Cup() { return FindCup()->GetComponent<ZrlObject>(); }
    // Drags the cup by the finger to a screen point; returns where the cup was at the release.
    Vector2 DragCupTo(Vector2 screen) {
        t.Drag(RoomWorld::ScreenPointOf(Cup()->RootRect()), screen, 20, false);
        const Vector2 dropped = Cup()->RootRect()->WorldPosition();
        t.Release(screen);
        return dropped;
    }
    Vector2 OverTheTable() { return RoomWorld::ScreenPointOf(Rect("Table/Top")) + Vector2{0.f, 40.f}; }
    bool Has(const std::string& key) { return Cup()->ObjectData().FindPair(key) != nullptr; }
    std::string Value(const std::string& key) {
        std::string v;
        Cup()->ObjectData().TryGetString(key, v);
        return v;
    }
};

struct GlideCase {
    const char* name;
    Rule rule;
    float glideSeconds;  // 0: done by the frame after the drop
};

struct GlideTest : StickFixture, ::testing::WithParamInterface<GlideCase> {};

// Duration 0 glides 0.2 s when centred and is passed on unchanged when nudging; a nudge
// re-parents the element at the end of its glide.
TEST_P(GlideTest, DurationZeroInBothModes) {
    const GlideCase c = GetParam();
    Open(c.rule);
    const Vector2 dropped = DragCupTo(OverTheTable());
    // The drop's frame already found the table: the object-level parent changes at once.
    ZrlObject* cup = Cup();
    EXPECT_EQ(cup->Parent(), Obj("Table"));
    EXPECT_EQ(Value(SaveKeys::ColliderArea), "table_top");
    if (c.glideSeconds > 0.f) {
        EXPECT_TRUE(cup->IsInAction);
        // Centred: under the area at once; nudged: under it only when the glide ends.
        EXPECT_EQ(cup->RootRect()->ParentRect() == Rect("Table/Top"), c.rule.centred);
        t.StepSeconds(c.glideSeconds - 0.05f);
        EXPECT_TRUE(cup->IsInAction);
        EXPECT_EQ(Heard("ev_sticked"), 0);  // raised only when the glide ends
        t.StepSeconds(0.1f);
    } else {
        t.Step();  // a tween's first update only ends its (zero) delay
    }
    EXPECT_FALSE(cup->IsInAction);
    EXPECT_EQ(Heard("ev_sticked"), 1);
    EXPECT_EQ(cup->RootRect()->ParentRect(), Rect("Table/Top"));
    const Vector2 end = cup->RootRect()->WorldPosition();
    // Centred: the cup's bottom area sits at m_offset from the top's anchor point; nudged: the
    // cup moved by m_offset from where it was dropped.
    const Vector2 expected = c.rule.centred
                                 ? RoomWorld::ScreenPointOf(Rect("Table/Top")) + c.rule.offset + Vector2{0.f, 50.f}
                                 : dropped + c.rule.offset;
    EXPECT_NEAR(end.x, expected.x, 1e-3f);
    EXPECT_NEAR(end.y, expected.y, 1e-3f);
    t.Step(10);
    EXPECT_EQ(Heard("ev_sticked"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stick, GlideTest,
                         ::testing::Values(GlideCase{"Centred", {true, 0.f, {20.f, 5.f}}, 0.2f},
                                           GlideCase{"Nudged", {false, 0.f, {-15.f, 8.f}}, 0.f},
                                           GlideCase{"NudgedSlowly", {false, 0.3f, {-15.f, 8.f}}, 0.3f}),
                         [](const auto& row) { return std::string(row.param.name); });

struct SaveMidGlideTest : StickFixture, ::testing::WithParamInterface<GlideCase> {};

// Leaving the room while the cup still glides onto the table: the glide is played to its end
// before the save (under the table's top, the end event raised once), and the room reopens
// with the cup where the glide would have put it.
TEST_P(SaveMidGlideTest, ReopensWithTheCupAtTheGlidesEnd) {
    const GlideCase c = GetParam();
    Open(c.rule);
    const Vector2 dropped = DragCupTo(OverTheTable());
    t.StepSeconds(c.glideSeconds / 3.f);
    ASSERT_TRUE(FindCup()->GetComponent<ZrlStickable>()->IsGliding());
    const Vector2 expected = c.rule.centred
                                 ? RoomWorld::ScreenPointOf(Rect("Table/Top")) + c.rule.offset + Vector2{0.f, 50.f}
                                 : dropped + c.rule.offset;
    LeaveAndComeBack();
    EXPECT_EQ(Heard("ev_sticked"), 1);
    EXPECT_EQ(Cup()->Parent(), Obj("Table"));
    EXPECT_EQ(Cup()->RootRect()->ParentRect(), Rect("Table/Top"));
    EXPECT_FALSE(Cup()->IsInAction);
    const Vector2 end = Cup()->RootRect()->WorldPosition();
    EXPECT_NEAR(end.x, expected.x, 1.f);  // saved in whole units
    EXPECT_NEAR(end.y, expected.y, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Stick, SaveMidGlideTest,
                         ::testing::Values(GlideCase{"Centred", {true, 0.3f, {20.f, 5.f}}, 0.3f},
                                           GlideCase{"Nudged", {false, 0.3f, {-15.f, 8.f}}, 0.3f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StickFixture, StuckCupIsBackOnTheSameAreaAfterLeavingTheRoom) {
    Open({true, 0.3f, {10.f, 5.f}});
    DragCupTo(OverTheTable());
    t.StepSeconds(0.4f);
    ASSERT_FALSE(Cup()->IsInAction);
    const Vector2 placed = Cup()->RootRect()->AnchoredPosition();
    EXPECT_EQ(placed, (Vector2{10.f, 55.f}));

    LeaveAndComeBack();
    ASSERT_EQ(t.World().Scenes().ActiveSceneName(), "kitchen");
    EXPECT_EQ(Cup()->Parent(), Obj("Table"));
    EXPECT_EQ(Cup()->RootRect()->ParentRect(), Rect("Table/Top"));
    EXPECT_EQ(Cup()->RootRect()->AnchoredPosition(), placed);
    EXPECT_EQ(Value(SaveKeys::ColliderArea), "table_top");

    // Dragged off the table onto the bare floor it has no parent object, and the next save
    // forgets the area.
    DragCupTo({600.f, 600.f});
    t.Step(5);
    EXPECT_EQ(Cup()->Parent(), nullptr);
    LeaveAndComeBack();
    EXPECT_EQ(Cup()->Parent(), nullptr);
    EXPECT_EQ(Cup()->RootRect()->ParentRect(), t.Main()->GetRect());
    EXPECT_FALSE(Has(SaveKeys::ColliderArea));
}

// A rule on the table sticks the dropped cup just as the cup's own rule would: the cup is busy
// while it glides (a grab then is refused), its own record keeps the area, and a reload puts it
// back on the table.
TEST_F(StickFixture, ARuleOnTheMetObjectMarksAndRecordsTheDroppedOne) {
    Open({true, 0.3f, {10.f, 5.f}, true});
    ZrlObject* table = Obj("Table");
    table->m_isSaveable = true;
    DragCupTo(OverTheTable());
    t.Step();
    EXPECT_TRUE(Cup()->IsInAction);
    EXPECT_FALSE(table->IsInAction);
    EXPECT_EQ(Value(SaveKeys::ColliderArea), "table_top");
    EXPECT_EQ(table->ObjectData().FindPair(SaveKeys::ColliderArea), nullptr);
    const Vector2 during = Cup()->RootRect()->WorldPosition();
    t.Drag(during, during + Vector2{200.f, 0.f}, 10, true);  // refused: the cup is busy
    t.StepSeconds(0.4f);
    ASSERT_FALSE(Cup()->IsInAction);
    EXPECT_EQ(Cup()->Parent(), table);
    const Vector2 placed = Cup()->RootRect()->AnchoredPosition();
    EXPECT_EQ(placed, (Vector2{10.f, 55.f}));

    LeaveAndComeBack();
    EXPECT_EQ(Cup()->Parent(), Obj("Table"));
    EXPECT_EQ(Cup()->RootRect()->ParentRect(), Rect("Table/Top"));
    EXPECT_EQ(Cup()->RootRect()->AnchoredPosition(), placed);
}

// An object never becomes the child of what it carries (a cycle of parents): refused, logged.
TEST_F(StickFixture, NeverStuckToWhatItCarries) {
    Open({true, 0.3f, {}, false, true});
    auto* cupCollider = FindCup()->GetComponent<ZrlCollider>();
    auto* spoonCollider = t.Find("Cup/Spoon")->GetComponent<ZrlCollider>();
    ASSERT_EQ(spoonCollider->Owner()->Parent(), Cup());
    const CollisionSenderEv ev(
        BaseSenderEv("table", "ev_on_table"),
        OnCollideData(cupCollider, cupCollider->m_colliders[0], spoonCollider, spoonCollider->m_colliders[0]));
    FindCup()->GetComponent<ZrlStickable>()->OnReceiveEvent(ev, EventScope::Internal);
    EXPECT_EQ(Cup()->Parent(), nullptr);
    EXPECT_FALSE(Cup()->IsInAction);
    EXPECT_FALSE(Has(SaveKeys::ColliderArea));
    ASSERT_EQ(t.Log().Count("which it carries"), 1u);
    EXPECT_EQ(t.Log().Count("/Cup cannot stick to " + t.Find("Cup/Spoon")->Path() + ", which it carries"), 1u);
}

// Attaching a stuck cup swaps "collider_area" for "stick_to_other", a reload hangs it on the
// same hook, and sticking it again swaps the keys back.
TEST_F(StickFixture, AttachAndStickReplaceEachOthersKey) {
    Open({true, 0.f, {0.f, 0.f}});
    EXPECT_EQ(t.Log().Count("ZrlAttachable.m_attachEvs[1]: rule \"ev_broken\" needs m_parent and m_parentArea"), 1u);
    DragCupTo(OverTheTable());
    t.StepSeconds(0.3f);
    ASSERT_TRUE(Has(SaveKeys::ColliderArea));

    const Vector2 before = Cup()->RootRect()->WorldPosition();
    t.Tap(Rect("Shelf"));
    EXPECT_EQ(Cup()->Parent(), Obj("Shelf"));
    EXPECT_EQ(Cup()->RootRect()->ParentRect(), Rect("Shelf/Hook"));
    EXPECT_EQ(Cup()->RootRect()->WorldPosition(), before);  // no glide: it stays where it is seen
    EXPECT_FALSE(Has(SaveKeys::ColliderArea));
    EXPECT_EQ(Value(SaveKeys::StickToOther), "ev_hang");
    EXPECT_EQ(Heard("ev_hung"), 1);

    const Vector2 hung = Cup()->RootRect()->AnchoredPosition();
    LeaveAndComeBack();
    EXPECT_EQ(Cup()->Parent(), Obj("Shelf"));
    EXPECT_EQ(Cup()->RootRect()->ParentRect(), Rect("Shelf/Hook"));
    EXPECT_EQ(Cup()->RootRect()->AnchoredPosition(), (Vector2{std::trunc(hung.x), std::trunc(hung.y)}));
    // The hook is the cup's alone: another object's record with the same key is not answered.
    auto* attachable = FindCup()->GetComponent<ZrlAttachable>();
    SaveObjectData plate("Plate");
    plate.InsertPair(KVData(SaveKeys::StickToOther, std::string("ev_hang")));
    EXPECT_FALSE(attachable->ProvideData(plate).has_value());
    EXPECT_TRUE(attachable->ProvideData(Cup()->ObjectData()).has_value());

    // Along the table top, well past the finger's 20 pixels of slack.
    DragCupTo(RoomWorld::ScreenPointOf(Cup()->RootRect()) + Vector2{-160.f, 0.f});
    t.StepSeconds(0.3f);
    EXPECT_EQ(Cup()->Parent(), Obj("Table"));
    EXPECT_EQ(Value(SaveKeys::ColliderArea), "table_top");
    EXPECT_FALSE(Has(SaveKeys::StickToOther));
}

}  // namespace
