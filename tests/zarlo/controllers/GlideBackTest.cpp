// The room's buttons: kept in front of every play object, and a drop on one glides back.
#include "zarlo/controllers/GlideBack.h"

#include "zarlo/components/DragRoom.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/components/ZrlTappable.h"

using namespace Brisolen::Zarlo;
using DragTesting::DragRoom;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::AddPlainElement;
using Testing::AddRoomObject;

namespace {

struct ButtonLayer : DragRoom {
    // A shelf holding a toy and a block, and a home button in the button layer, all under
    // the room's root; the layer comes first in scene order, and still ends in front.
    void Open() {
        Run([](SceneObject* main) {
            SceneObject* buttons = AddPlainElement(main, "Buttons");
            buttons->GetRect()->SetAnchors({0.f, 0.f}, {1.f, 1.f});
            buttons->GetRect()->SetSize({0.f, 0.f});
            SceneObject* home = AddRoomObject(buttons, "Home", {-400.f, 250.f}, {128.f, 128.f});
            home->AddComponent<Testing::HearingProbe>();
            home->AddComponent<ZrlTappable>()->m_tapData = {TapSenderEv(BaseSenderEv("home", "ev_home"))};
            main->Parent()->Find("GameController")->GetComponent<ZrlGameController>()->m_buttonLayer =
                buttons->GetRect();
            SceneObject* shelf = AddRoomObject(main, "Shelf", {100.f, -100.f}, {400.f, 100.f});
            AddRoomObject(shelf, "Toy", {-50.f, 0.f}, {80.f, 80.f})->AddComponent<ZrlDraggable>();
            AddRoomObject(shelf, "Block", {50.f, 0.f}, {80.f, 80.f});
            AddRoomObject(main, "Ball", {300.f, 100.f}, {80.f, 80.f})->AddComponent<ZrlDraggable>();
        });
    }
    bool ButtonsInFront() const {
        return t.Find("Buttons")->GetRect()->GetSiblingIndex() + 1 == static_cast<int>(t.Main()->ChildCount());
    }
};

TEST_F(ButtonLayer, TheButtonsStayInFrontOfADraggedThingAndTakeTheirTaps) {
    Open();
    EXPECT_TRUE(ButtonsInFront());
    Grab(Screen("Ball"));
    EXPECT_TRUE(ButtonsInFront());
    MoveBy(Screen("Buttons/Home") - Screen("Ball"));  // over the home button
    t.Step();
    EXPECT_TRUE(ButtonsInFront());
    Release();
    t.StepSeconds(0.5f);
    heard.clear();
    t.Tap(Screen("Buttons/Home"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Home:ev_home:Internal"}));
}

TEST_F(ButtonLayer, ADropOnAButtonGlidesBackIntoItsPlaceAndIsNotProcessed) {
    Open();
    ZrlObject* toy = Obj("Shelf/Toy");
    const Vector2 start = Screen("Shelf/Toy");
    Grab(start);
    MoveBy(Screen("Buttons/Home") - start + Vector2{40.f, -40.f});  // half over the button
    Release();
    EXPECT_EQ(Tasks(), 0u) << "the room's controllers never see the drop";
    EXPECT_TRUE(toy->IsInAction) << "busy while it glides";
    EXPECT_EQ(toy->Parent(), Obj("Shelf"));
    EXPECT_EQ(toy->RootRect()->ParentRect(), t.Find("Shelf")->GetRect());
    EXPECT_EQ(toy->RootRect()->GetSiblingIndex(), 0) << "behind the block, as before";
    t.StepSeconds(GlideBack::kSeconds + 0.1f);
    EXPECT_FALSE(toy->IsInAction);
    EXPECT_EQ(Screen("Shelf/Toy"), start);

    // Anywhere else the drop goes to the room's controllers as ever.
    Grab(Screen("Ball"));
    MoveBy({-100.f, 0.f});
    Release();
    EXPECT_EQ(Tasks(), 1u);
    EXPECT_FALSE(Obj("Ball")->IsInAction);
}

TEST_F(ButtonLayer, ASaveWhileAThingGlidesBackKeepsItWhereItStarted) {
    Open();
    Obj("Shelf/Toy")->m_isSaveable = true;
    const Vector2 start = Pos("Shelf/Toy");
    const Vector2 from = Screen("Shelf/Toy");
    Grab(from);
    MoveBy(Screen("Buttons/Home") - from);
    Release();
    t.Controller()->Save();
    EXPECT_FALSE(Obj("Shelf/Toy")->IsInAction);
    EXPECT_EQ(Pos("Shelf/Toy"), start);
}

}  // namespace
