#pragma once
// The one way out of the game: every link (a store page, more games, the privacy policy, the
// terms) is asked for through ParentalGate::OpenLink, and opens only after an adult has
// answered the gate's question: the product of two numbers from 2 to 9, at least 20 (never
// "two times three", which a six-year-old may know), written as words in
// the current language, typed on a number pad. A wrong answer or the close button closes the
// gate and opens nothing; three wrong answers in a row keep it shut for a minute. The question
// comes from the game's random draws, so a run with a fixed seed asks a fixed question.
//
// The gate is a prefab ("prefabs/prompts/parental_gate"): a root with a Canvas above every
// other, this component, PromptButtons whose actions are the digits "0" to "9", "back", "ok"
// and "close", and tweens "tw_show" and "tw_hide". It is made on the first request and kept
// across scene loads.
#include <functional>
#include <string>

#include "monetization/PromptButton.h"
#include "platform/Component.h"
#include "tween/CTweenChainer.h"

namespace Platform {
class Text;
}

namespace Brisolen::Monetization {

class ParentalGate final : public Platform::Component, public IPromptButtonHandler {
    BRISOLEN_COMPONENT(ParentalGate)
public:
    static constexpr const char* kPrefab = "prefabs/prompts/parental_gate";
    static constexpr int kMaxWrong = 3;          // wrong answers in a row before the gate locks
    static constexpr float kLockSeconds = 60.f;  // how long it stays locked (frame time)
    static constexpr int kMaxDigits = 2;         // the largest answer is 81
    static constexpr int kMinProduct = 20;       // the smallest answer asked

    Platform::Text* m_question = nullptr;
    Platform::Text* m_answer = nullptr;

    // Asks for the link; it opens (Platform::OpenUrl) only after a right answer. False when
    // the gate cannot ask (locked, no gate prefab, already asking for another link): nothing
    // is opened then.
    // onPassed, when given, runs after a right answer, just before the link opens.
    static bool OpenLink(const std::string& url, std::function<void()> onPassed = {});
    // Asks the same question before something only an adult should do in the game (such as
    // erasing the play); onPassed runs after a right answer only. False as for OpenLink.
    static bool Confirm(std::function<void()> onPassed);
    // The gate of the current world, if it has been made.
    static ParentalGate* Find();

    bool IsAsking() const { return static_cast<bool>(m_onPassed); }
    bool IsLocked() const;
    // The right answer of the question being asked (for tests and the tour's scripts).
    int Answer() const { return m_a * m_b; }

    void OnPromptButton(const std::string& action, Platform::ElementRect* button) override;
    void Awake() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_question", m_question, "the text the multiplication is written into, in words of the current language");
        v("m_answer", m_answer, "the text that shows the digits typed so far");
    }

private:
    // what: named in the log when the gate cannot ask.
    static bool Request(const std::string& what, std::function<void()> onPassed);
    bool Ask(std::function<void()> onPassed);
    void Close();
    void Refresh();

    std::function<void()> m_onPassed;  // what a right answer does (opens the link); none: not asking
    std::string m_typed;               // digits typed
    int m_a = 0, m_b = 0;              // the question's numbers
    int m_wrong = 0;                   // wrong answers in a row
    bool m_reportedNoTexts = false;
    double m_lockedUntil = -1.0;
    Tween::CTweenChainer m_tweener;
};

}  // namespace Brisolen::Monetization
