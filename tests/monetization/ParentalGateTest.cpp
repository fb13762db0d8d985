/*
 * Checks the question that stands between a tap and an outside link. OpenLink brings up the gate
 * and reports whether it could ask; a link reaches the world's list of opened addresses once the
 * right product has been typed and confirmed. The tests press the real keys on the screen, so they
 * have to let the gate's fades run between steps. Wrong answers are counted across questions,
 * which makes the order of steps within a test important.
 */
#include "monetization/ParentalGate.h"

#include <gtest/gtest.h>

#include "PromptWorld.h"
#include "platform/Graphic.h"
#include "platform/World.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

#include <filesystem>

using Brisolen::Monetization::ParentalGate;

namespace {

struct Gate : ::testing::Test {
    Testing::TempFolder folder{"gate-data"};
    const std::string& data = folder.Path();
    Testing::PromptWorld w{data};
    Testing::TestWorld& t = w.t;

    // Usable while the gate is not locked, since it expects OpenLink to succeed. The half second
    // lets the gate appear before a test taps its keys.
    ParentalGate& Ask(const std::string& url) {
        EXPECT_TRUE(ParentalGate::OpenLink(url));
        t.StepSeconds(0.5f);
        ParentalGate* gate = ParentalGate::Find();
        EXPECT_NE(gate, nullptr);
        return *gate;
    }
    // The close button sits outside the panel, while digits, "back" and "ok" share the Key_
    // prefix: "9" gives Panel/Keys/Key_9.
    Platform::SceneObject* Key(const std::string& name) {
        return ParentalGate::Find()->Owner()->Find(name == "close" ? "Close" : "Panel/Keys/Key_" + name);
    }
    void Press(const std::string& key) { t.Tap(Key(key)->GetRect()); }
    // Enters a number as a player would: 56 taps Key_5, Key_6 and then Key_ok. The wait lets the
    // gate fade before the next question.
    void Type(int number) {
        for (char c : std::to_string(number)) Press(std::string(1, c));
        Press("ok");
        t.StepSeconds(0.3f);
    }
    const std::vector<std::string>& Opened() { return t.World().OpenedUrls(); }
};

TEST_F(Gate, EveryQuestionAsksAProductOfAtLeastTwenty) {
    // Questions vary, so many are sampled. Each is closed rather than answered wrongly, because
    // three wrong answers would lock the gate and make the next Ask fail.
    for (int i = 0; i < 200; ++i) {
        ParentalGate& gate = Ask("https://example.org/store");
        ASSERT_GE(gate.Answer(), ParentalGate::kMinProduct);
        Press("close");
        t.StepSeconds(0.3f);
    }
}

TEST_F(Gate, OnlyTheRightProductOpensTheLinkAndTheQuestionIsWrittenInWords) {
    ParentalGate& gate = Ask("https://example.org/store");
    EXPECT_TRUE(gate.IsAsking());
    EXPECT_TRUE(gate.Owner()->ActiveInHierarchy());
    const std::string question = gate.m_question->GetText();
    EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << question;
    EXPECT_EQ(question.rfind("What is ", 0), 0u) << question;
    EXPECT_EQ(gate.Owner()->Find("Panel/Title")->GetComponent<Platform::Text>()->GetText(), "Ask a grown-up");
    Press("9");
    Press("back");
    EXPECT_EQ(gate.m_answer->GetText(), "");
    Type(gate.Answer());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.org/store"}));
    EXPECT_FALSE(gate.IsAsking());
    EXPECT_FALSE(gate.Owner()->ActiveInHierarchy());
}

TEST_F(Gate, AWrongAnswerOrTheCloseButtonOpensNothingAndThreeWrongInARowLockItForAMinute) {
    ParentalGate& gate = Ask("https://example.org/a");
    Type(gate.Answer() + 1);
    EXPECT_FALSE(gate.IsAsking());
    Ask("https://example.org/b");
    Press("close");
    EXPECT_FALSE(gate.IsAsking());
    ASSERT_TRUE(ParentalGate::OpenLink("https://example.org/c"));  // at once, while the gate still fades out
    t.Step();
    EXPECT_TRUE(gate.Owner()->ActiveInHierarchy());
    Press("close");
    EXPECT_TRUE(Opened().empty());

    // The answer to a was the first wrong one. The two closings since then neither counted nor
    // broke the row, so c and d bring it to three.
    Ask("https://example.org/c");
    Type(gate.Answer() + 1);
    Ask("https://example.org/d");
    Type(gate.Answer() + 1);  // the third wrong answer in a row
    EXPECT_TRUE(gate.IsLocked());
    EXPECT_FALSE(ParentalGate::OpenLink("https://example.org/e"));
    t.StepSeconds(ParentalGate::kLockSeconds + 0.1f);
    ParentalGate& again = Ask("https://example.org/f");
    Type(again.Answer());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.org/f"}));
}

TEST(GateSeedTest, TheSameSeedAsksTheSameQuestion) {
    auto question = [](std::uint64_t seed) {
        Testing::TestWorld t{{.contentRoot = BRISOLEN_SOURCE_DIR "/content", .seed = seed}};
        Brisolen::Scene::Install(t.World());
        ParentalGate::OpenLink("https://example.org");
        return ParentalGate::Find()->Answer();
    };
    // Each call builds a fresh world, so nothing but the seed can make the answers agree.
    EXPECT_EQ(question(11), question(11));
    const int answer = question(11);
    EXPECT_GE(answer, 4);
    EXPECT_LE(answer, 81);
}

TEST(GateMissingTest, WithoutTheGatePrefabNoLinkIsOpened) {
    // This world is given no content folder, so the gate's prefab cannot be found; the link must
    // then be refused rather than opened without a question.
    Testing::TestWorld t;
    Brisolen::Scene::Install(t.World());
    EXPECT_FALSE(ParentalGate::OpenLink("https://example.org"));
    EXPECT_TRUE(t.World().OpenedUrls().empty());
    EXPECT_TRUE(t.Log().Contains("no parental gate"));
}

}  // namespace
