// Texts set by events.
#include "zarlo/components/ZrlTextable.h"

#include "EventRoom.h"
#include "platform/Graphic.h"

using namespace Brisolen::Zarlo;
using EventTesting::FromRemote;

namespace {

// Sends events to a room holding one text component and reads the text back after each, to pin
// down how a list of event-to-text rules is searched. An event that matches no rule must leave the
// text alone.
TextEv Rule(const std::string& eventId, const std::string& text) {
    TextEv r = FromRemote<TextEv>(eventId);
    r.m_text = text;
    return r;
}

struct TextableTest : EventTesting::EventRoom {};

TEST_F(TextableTest, FirstMatchingRuleSetsItsTextEveryTimeItMatches) {
    Open([](Platform::SceneObject* main) {
        Platform::SceneObject* sign = Testing::AddRoomObject(main, "Sign");
        auto* text = sign->AddComponent<Platform::Text>();
        text->text = "hello";
        auto* textable = sign->AddComponent<ZrlTextable>();
        textable->m_text = text;
        // The event "ev_sun" is listed twice, so reading "sunny" proves that the earlier entry
        // wins; a last-match search would show "never".
        textable->m_textEvs = {Rule("ev_sun", "sunny"), Rule("ev_rain", "rainy"), Rule("ev_sun", "never")};
    });
    Platform::Text* text = t.Find("Sign")->GetComponent<Platform::Text>();
    Send("ev_other");
    EXPECT_EQ(text->text, "hello");
    Send("ev_sun");
    EXPECT_EQ(text->text, "sunny");
    Send("ev_rain");
    EXPECT_EQ(text->text, "rainy");
    // Changes the text directly, so a repeat of "ev_rain" that did nothing would be noticed.
    text->SetText("scribbled");
    Send("ev_rain");  // the same rule again puts its text back
    EXPECT_EQ(text->text, "rainy");
}

}  // namespace
