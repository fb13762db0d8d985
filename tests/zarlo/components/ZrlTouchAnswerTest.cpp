/*
 * Puts a drag component and a touch answer on one toy, then checks which sounds play and how large
 * the toy is drawn while it is touched. Each test calls Open() first to build the room, then sends
 * touches at the toy's screen position, steps time and compares the sound list and the x scale.
 * The drag sounds are named "drop" like the release sound, so a drag sound that played as well
 * would show up as one more "drop" in the list.
 */
#include "zarlo/components/ZrlTouchAnswer.h"

#include "zarlo/components/DragRoom.h"
#include "zarlo/components/ZrlDraggable.h"

using namespace Brisolen::Zarlo;
using DragTesting::DragRoom;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::AddRoomObject;
using Strings = std::vector<std::string>;

namespace {

struct TouchAnswer : DragRoom {
    // A draggable toy with its own drag sounds and a touch answer beside it.
    void Open() {
        Run([](SceneObject* main) {
            SceneObject* toy = AddRoomObject(main, "Toy", {0.f, 0.f}, {100.f, 100.f});
            auto* d = toy->AddComponent<ZrlDraggable>();
            d->m_beginDragSfx.m_sfxName = "drop";
            d->m_endDragSfx.m_sfxName = "drop";
            auto* a = toy->AddComponent<ZrlTouchAnswer>();
            a->m_pressSfx.m_sfxName = "pick";
            a->m_releaseSfx.m_sfxName = "drop";
        });
    }
    float Scale() const { return t.Find("Toy")->GetRect()->Scale().x; }
};

TEST_F(TouchAnswer, APressSoundsAtOnceLiftsAndTheReleaseSettlesBackWithItsSound) {
    Open();
    t.Press(Screen("Toy"));
    EXPECT_EQ(sounds.Played(), (Strings{"pick"})) << "in the frame of the press";
    t.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1.12f);
    t.Release(Screen("Toy"));
    EXPECT_EQ(sounds.Played(), (Strings{"pick", "drop"}));
    t.StepSeconds(0.2f);
    EXPECT_NEAR(Scale(), 1.f, 1e-5f);
}

TEST_F(TouchAnswer, ADragSoundsOnlyAtThePressAndTheRelease) {
    Open();
    Grab(Screen("Toy"));
    MoveBy({200.f, 0.f});
    t.StepSeconds(0.2f);
    Release();
    t.StepSeconds(0.2f);
    EXPECT_EQ(sounds.Played(), (Strings{"pick", "drop"}));
    EXPECT_EQ(Pos("Toy"), (Vector2{200.f, 0.f}));
    EXPECT_NEAR(Scale(), 1.f, 1e-5f);
}

TEST_F(TouchAnswer, ASaveInTheMiddleOfALiftLeavesTheRestingSize) {
    Open();
    t.Press(Screen("Toy"));
    t.Step(2);
    t.Controller()->Save();
    // No frame runs between the save and this check, so the scale must be back at 1 when Save()
    // returns, although the toy is still held.
    EXPECT_NEAR(Scale(), 1.f, 1e-5f);
    t.Release(Screen("Toy"));
}

}  // namespace
