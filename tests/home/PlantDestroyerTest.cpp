// The garden's reset: fruits back onto the plant on show, the plant shrunk and hidden.
#include "home/PlantDestroyer.h"

#include "HomeRoom.h"
#include "platform/Graphic.h"
#include "platform/World.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenComponents.h"

using namespace Tanglepod::Nestwick;
using namespace Brisolen::Tween;
using EventTesting::FromRemote;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

// A garden of two plants, "Bush" (hidden) and "Tree" (at `treeOpacity`); the tree carries
// the fruits "Apple" and "Pear" and a plain "Leaves" element; a "Basket" to pick them into. The
// garden's own object grows the tree with "tw_grow_plant2".
struct GardenTest : HomeTesting::HomeRoom {
    // The opacity is a parameter because the reset goes by it: at the default 1 the tree counts as
    // the plant on show, while a value just below 1 gives a garden with no plant to reset.
    void OpenGarden(float treeOpacity = 1.f) {
        Open([treeOpacity](SceneObject* main) {
            SceneObject* garden = Testing::AddRoomObject(main, "Garden", {0.f, 0.f}, {800.f, 600.f});
            SceneObject* bush = Testing::AddPlainElement(garden, "Bush", {-200.f, 0.f});
            bush->AddComponent<Platform::OpacityGroup>()->alpha = 0.f;
            Testing::AddRoomObject(bush, "Berry", {0.f, 10.f}, {20.f, 20.f});
            SceneObject* tree = Testing::AddPlainElement(garden, "Tree", {100.f, 50.f}, {300.f, 300.f});
            tree->AddComponent<Platform::OpacityGroup>()->alpha = treeOpacity;
            Testing::AddPlainElement(tree, "Leaves");
            Testing::AddRoomObject(tree, "Apple", {-40.f, 30.f}, {30.f, 30.f});
            Testing::AddRoomObject(tree, "Pear", {40.f, 30.f}, {30.f, 30.f});
            Testing::AddRoomObject(main, "Basket", {0.f, -250.f}, {200.f, 80.f});
            // The tween takes ten seconds, so it is still running when a test sends "ev_reset"
            // straight after starting it. If it has stopped by then, the reset stopped it.
            auto* grow = garden->AddComponent<TweenScale>();
            grow->m_tweenData.m_id = "tw_grow_plant2";
            grow->m_type = TargetType::ElementRect;
            grow->m_scaleData = {ScaleData({2.f, 2.f}, 10.f, Easing::Linear, 0.f)};
            garden->AddComponent<PlantDestroyer>()->m_onReset = FromRemote("ev_reset");
        });
    }
    // The child picks a fruit: it goes into the basket, both in the layout and as an object.
    void Pick(const std::string& fruit) {
        // The fruit is looked up by its place under the tree, so each fruit can be picked only
        // once per room. A second pick would get a null object here.
        SceneObject* f = t.Find("Garden/Tree/" + fruit);
        f->GetRect()->SetParent(t.Find("Basket")->GetRect(), true);
        // Half size in the basket makes the picked fruit differ from its designed state in scale
        // as well as in parent and position.
        f->GetRect()->SetScale({0.5f, 0.5f, 1.f});
        // The object parent is separate from the rect's parent, and moving one is not taken to
        // move the other. The reset has to restore both, so the pick changes both.
        f->GetComponent<Brisolen::Zarlo::ZrlObject>()->SetParent(Obj("Basket"));
    }
    Platform::OpacityGroup* Group(const std::string& plant) const {
        return Comp<Platform::OpacityGroup>("Garden/" + plant);
    }
};

TEST_F(GardenTest, ResetPutsThePickedFruitsBackOnTheShownPlantAndHidesIt) {
    OpenGarden();
    // Bush and Tree are the garden's two children. Basket hangs from the main object, so it must
    // not be counted as a plant.
    ASSERT_EQ(Comp<PlantDestroyer>("Garden")->Plants().size(), 2u);
    // This has to be read before the picks, since the path "Garden/Tree/Apple" leads nowhere once
    // the apple is in the basket.
    Brisolen::Zarlo::ZrlObject* treeParent = Obj("Garden/Tree/Apple")->Parent();
    Obj("Garden")->Tweener()->PlayExistingTween("tw_grow_plant2");
    Pick("Apple");
    Pick("Pear");
    // Shows that the pick really took the apple off the tree, so finding it there again further
    // down can only be the reset's work.
    ASSERT_EQ(t.Find("Garden/Tree/Apple"), nullptr);

    Send("ev_reset");
    for (const auto& [fruit, pos] :
         {std::pair{"Apple", Vector2{-40.f, 30.f}}, std::pair{"Pear", Vector2{40.f, 30.f}}}) {
        SceneObject* f = t.Find(std::string("Garden/Tree/") + fruit);
        ASSERT_NE(f, nullptr) << fruit;
        // The expected values are the positions given in OpenGarden. A fruit that only changed
        // parent and kept its place from the basket would fail here.
        EXPECT_EQ(f->GetRect()->AnchoredPosition(), pos) << fruit;
        EXPECT_EQ(f->GetComponent<Brisolen::Zarlo::ZrlObject>()->Parent(), treeParent) << fruit;
        EXPECT_EQ(f->GetRect()->Scale(), (Platform::Vector3{0.f, 0.f, 1.f})) << fruit;  // shrunk with the plant
    }
    // Apple goes to index 0 first, then Pear goes to index 0 and pushes Apple to 1, so the
    // children end as Pear, Apple, Leaves.
    EXPECT_EQ(t.Find("Garden/Tree")->Child(0)->Name(), "Pear");  // each one put back first in turn
    EXPECT_EQ(t.Find("Garden/Tree/Leaves")->GetRect()->Scale(), (Platform::Vector3{0.f, 0.f, 1.f}));
    EXPECT_EQ(Group("Tree")->alpha, 0.f);
    EXPECT_FALSE(Group("Tree")->interactive);
    EXPECT_FALSE(Group("Tree")->blocksTouches);
    EXPECT_FALSE(Obj("Garden")->Tweener()->IsTweenPlaying("tw_grow_plant2"));
    EXPECT_EQ(t.Find("Garden/Bush/Berry")->GetRect()->Scale(),
              (Platform::Vector3{1.f, 1.f, 1.f}));  // the hidden plant is left alone
}

TEST_F(GardenTest, ResetWithNoPlantAtFullOpacityDoesNothing) {
    // 0.99 lies just under the limit, so a check that rounded or allowed some tolerance would
    // wrongly treat the tree as shown.
    OpenGarden(0.99f);
    Pick("Apple");
    Send("ev_reset");
    // The picked apple staying in the basket shows that the reset gives up before it moves any
    // fruit, not just before it hides the plant.
    EXPECT_NE(t.Find("Basket/Apple"), nullptr);
    EXPECT_EQ(t.Find("Garden/Tree/Leaves")->GetRect()->Scale(), (Platform::Vector3{1.f, 1.f, 1.f}));
    EXPECT_EQ(Group("Tree")->alpha, 0.99f);
    EXPECT_TRUE(Group("Tree")->blocksTouches);
}

TEST_F(GardenTest, AFruitFreedSinceTheStartIsLeftOut) {
    OpenGarden();
    Pick("Apple");
    // The apple is destroyed at once, not at the end of a frame, so it is already gone when the
    // reset goes through the fruits. The pear and the hidden tree then show that the reset carried
    // on past it.
    t.World().DestroyImmediate(t.Find("Basket/Apple"));
    Send("ev_reset");
    EXPECT_NE(t.Find("Garden/Tree/Pear"), nullptr);
    EXPECT_EQ(Group("Tree")->alpha, 0.f);
}

TEST_F(GardenTest, APlantWithoutOpacityGroupIsReportedAndNeverReset) {
    // The room is built by hand because OpenGarden gives both its plants an OpacityGroup, and this
    // tree must have none.
    Open([](SceneObject* main) {
        SceneObject* garden = Testing::AddRoomObject(main, "Garden");
        Testing::AddRoomObject(Testing::AddPlainElement(garden, "Tree"), "Apple");
        garden->AddComponent<PlantDestroyer>()->m_onReset = FromRemote("ev_reset");
    });
    Send("ev_reset");
    int reports = 0;
    // Each matching message adds 1. The total is taken after both the room start and the reset
    // event, so a report repeated at the reset would make it 2.
    for (const std::string& e : t.Log().Errors())
        reports += e.find("/Garden/Tree: PlantDestroyer") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
