// Sticker copies shown one per event with the picture the event names, undone last first,
// and kept across visits.
#include "zarlo/components/ZrlCloneable.h"

#include <gtest/gtest.h>

#include "platform/Graphic.h"
#include "platform/Sprite.h"
#include "support/RoomObjects.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;

namespace {

// Builds and starts a room with one saveable album, whose single sticker picture is the reference
// for up to three copies placed on a page. The tests then drive the album purely by events: Send
// hands an event to the component, and Shown turns the copies it reports into a short string, so
// that number, order and picture are checked in one comparison. The second, empty room gives a
// test somewhere to go before it returns.
struct Album : ::testing::Test {
    Testing::RoomWorld t;
    // Static, so the room's builder can use their addresses without a capture, and the addresses
    // stay the same across visits. Shown tells the pictures apart by address alone.
    inline static Platform::Sprite star, moon;

    void SetUp() override {
        t.AddRoom("hall", [](SceneObject*) {});
        t.AddRoom("room", [](SceneObject* main) {
            SceneObject* album = Testing::AddRoomObject(main, "Album", {0.f, 0.f}, {400.f, 300.f}, true);
            SceneObject* sticker = Testing::AddPlainElement(album, "Sticker", {-100.f, 0.f}, {60.f, 60.f});
            sticker->AddComponent<Platform::Image>();
            SceneObject* page = Testing::AddPlainElement(album, "Page", {0.f, 0.f}, {400.f, 300.f});
            auto* c = album->AddComponent<ZrlCloneable>();
            c->m_reference = sticker->GetComponent<Platform::Image>();
            c->m_cloneArea = page->GetRect();
            c->m_spriteData = {Brisolen::SpriteData("ev_star", &star), Brisolen::SpriteData("ev_moon", &moon)};
            // The reference is itself one of the three, so just two further stickers have to be
            // made.
            c->m_maxCount = 3;
            BaseReceiverEv onStar, onMoon, undo;
            onStar.m_eventId = "ev_star";
            onMoon.m_eventId = "ev_moon";
            undo.m_eventId = "ev_undo";
            c->m_cloneEvs = {onStar, onMoon};
            c->m_undoEvs = {undo};
        });
        ASSERT_TRUE(t.Start("room"));
    }
    ZrlObject* AlbumObj() const { return t.Controller()->GetObjectById("Album"); }
    ZrlCloneable* Clone() const { return AlbumObj()->ComponentSystem().GetComponent<ZrlCloneable>(); }
    // Calls the component directly instead of broadcasting through the room, so the album's answer
    // is complete when Send returns.
    void Send(const char* id) { Clone()->OnReceiveEvent(BaseSenderEv("album", id), EventScope::Internal); }
    // The pictures of the shown copies, oldest first ("*" star, ")" moon, "-" none).
    std::string Shown() const {
        std::string s;
        for (Platform::Image* img : Clone()->Shown()) {
            EXPECT_TRUE(img->Owner()->Active());
            // A "-" in the result means a copy is shown with neither of the two pictures.
            s += img->GetSprite() == &star ? "*" : img->GetSprite() == &moon ? ")" : "-";
        }
        return s;
    }
};

TEST_F(Album, ShowsAtMostItsCopiesAndUndoesTheLastFirst) {
    EXPECT_EQ(Shown(), "");
    // Copies 1 and 2 are made once, under the page, named after the reference.
    EXPECT_NE(t.Find("Album/Page/Sticker1"), nullptr);
    EXPECT_NE(t.Find("Album/Page/Sticker2"), nullptr);
    EXPECT_FALSE(t.Find("Album/Sticker")->Active());
    Send("ev_star");
    Send("ev_moon");
    Send("ev_star");
    Send("ev_moon");  // none left: nothing happens
    EXPECT_EQ(Shown(), "*)*");
    Send("ev_undo");
    EXPECT_EQ(Shown(), "*)");
    Send("ev_undo");
    Send("ev_undo");
    Send("ev_undo");  // nothing shown: nothing happens
    EXPECT_EQ(Shown(), "");
    // Counted after everything was undone: the hidden copies still exist, and showing or undoing
    // made no further ones.
    EXPECT_EQ(t.Main()->GetComponentsInDescendants<Platform::Image>(true).size(),
              1u + 3u);  // the album's own, three copies
}

TEST_F(Album, ShownCopiesComeBackOnTheNextVisit) {
    // Moon goes first, against the order of m_spriteData, so the string after the return proves
    // that the order of the events was kept.
    Send("ev_moon");
    Send("ev_star");
    t.LeaveAndComeBack("hall");
    EXPECT_EQ(Shown(), ")*");
    // The restored copies must still be known in order, or undo would not take the star.
    Send("ev_undo");
    EXPECT_EQ(Shown(), ")");
}

}  // namespace
