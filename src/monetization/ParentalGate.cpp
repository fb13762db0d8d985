/*
 * Puts a multiplication question between a request and its action. OpenLink and Confirm both go
 * through Request, which finds the kept gate or makes it from the prefab, and then Ask, which
 * draws the numbers and shows the gate. Button presses arrive in OnPromptButton, which edits the
 * typed digits or judges the answer. A stored m_onPassed is what marks the gate as asking, so
 * setting and clearing it opens and ends a question.
 */
#include "monetization/ParentalGate.h"

#include "core/BrisEngine.h"
#include "generic/MathExtensions.h"
#include "locale/LocalizationManager.h"
#include "platform/DesignerError.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Monetization::ParentalGate)

namespace Brisolen::Monetization {

namespace {

constexpr const char* kGateName = "ParentalGate";

Brisolen::Locale::LocalizationManager* Texts() {
    Brisolen::Core::BrisEngine* engine = Brisolen::Core::BrisEngine::Instance();
    return engine ? engine->GetSystem<Brisolen::Locale::LocalizationManager>() : nullptr;
}

// "gate_question" with "{a}" and "{b}" replaced by the numbers' words ("number_7"), put
// together in reading order and then made ready to draw (Arabic is shaped as a whole).
std::string Question(const Brisolen::Locale::LocalizationManager& texts, int a, int b) {
    std::string q = texts.GetLocalizedText("gate_question");
    auto put = [&](const char* mark, int n) {
        const auto at = q.find(mark);
        // The 3 is the length of "{a}" or "{b}". Only the first occurrence is replaced, and a
        // translation without the mark is left as it is.
        if (at != std::string::npos) q.replace(at, 3, texts.GetLocalizedText("number_" + std::to_string(n)));
    };
    put("{a}", a);
    put("{b}", b);
    return texts.ForDisplay(q);
}

}  // namespace

ParentalGate* ParentalGate::Find() {
    Platform::World* w = Platform::World::Current();
    if (!w) return nullptr;
    if (Platform::SceneObject* root = w->Scenes().Kept().FindRoot(kGateName))
        if (!root->IsDestroyed()) return root->GetComponent<ParentalGate>();
    return nullptr;
}

bool ParentalGate::OpenLink(const std::string& url, std::function<void()> onPassed) {
    // The wrapper is never empty, even when onPassed is, so Ask does not refuse a link that has no
    // extra callback.
    return Request("the link is not opened: " + url, [url, onPassed = std::move(onPassed)] {
        if (onPassed) onPassed();
        Platform::OpenUrl(url);
    });
}

bool ParentalGate::Confirm(std::function<void()> onPassed) { return Request("nothing is done", std::move(onPassed)); }

bool ParentalGate::Request(const std::string& what, std::function<void()> onPassed) {
    ParentalGate* gate = Find();
    if (!gate) {
        Platform::World* w = Platform::World::Current();
        Platform::SceneObject* prefab = w ? w->GetResources().LoadPrefab(kPrefab) : nullptr;
        // The component is looked for on the prefab before anything is instantiated, so a wrong
        // prefab leaves no stray object in the world.
        if (prefab && prefab->GetComponent<ParentalGate>()) {
            Platform::SceneObject* root = w->Instantiate(*prefab, nullptr);
            // Find looks up this name among the kept roots, so both the name and the keeping are
            // needed for the next request to reuse this gate instead of making another.
            root->SetName(kGateName);
            w->Scenes().KeepAcrossLoads(root);
            gate = root->GetComponent<ParentalGate>();
        }
    }
    if (!gate) {
        Platform::Log::Error(std::string("no parental gate (") + kPrefab + "): " + what);
        return false;
    }
    return gate->Ask(std::move(onPassed));
}

void ParentalGate::Awake() {
    m_tweener.Add(Owner(), true);
    Owner()->SetActive(false);
}

bool ParentalGate::IsLocked() const {
    Platform::World* w = Platform::World::Current();
    return w && w->Now() < m_lockedUntil;
}

bool ParentalGate::Ask(std::function<void()> onPassed) {
    // An empty callback is refused because IsAsking would stay false and every button press would
    // be ignored. A request made during a question is refused too, and the first one stays in
    // force.
    if (IsAsking() || IsLocked() || !onPassed) return false;
    Random rand = MathExtensions::GetRandom();
    // Drawn again until the product is one a young child has not learnt by heart.
    do {
        // The upper bound is exclusive, giving 2 to 9. 3 times 6 is 18 and is drawn again, while 4
        // times 5 is 20 and stays. A 2 never survives, since 2 times 9 is only 18.
        m_a = rand.Next(2, 10);
        m_b = rand.Next(2, 10);
    } while (m_a * m_b < kMinProduct);
    m_onPassed = std::move(onPassed);
    m_typed.clear();
    if (const auto* texts = Texts()) texts->FillTexts(Owner());
    Refresh();
    m_tweener.Stop();  // a hide still playing must not switch the gate off after this
    Owner()->SetActive(true);
    m_tweener.PlayExistingTween("tw_show");
    return true;
}

void ParentalGate::Close() {
    // Ends the question at once, so buttons pressed while the hide tween still plays do nothing.
    m_onPassed = nullptr;
    m_typed.clear();
    m_tweener.Stop();
    // The gate is switched off when the tween ends, or right away when no tween could be played.
    if (!m_tweener.PlayExistingTween("tw_hide", [this] { Owner()->SetActive(false); })) Owner()->SetActive(false);
}

void ParentalGate::Refresh() {
    if (m_question) {
        if (const auto* texts = Texts()) {
            m_question->SetText(Question(*texts, m_a, m_b));
        } else if (!m_reportedNoTexts) {
            // Refresh runs after each digit, so the flag limits the report to one for this gate.
            m_reportedNoTexts = true;
            Platform::ReportDesignerError(
                *this, "m_question",
                "no LocalizationManager among the engine's systems: the question cannot be written in words",
                "add the localisation system to the engine root's system templates");
        }
    }
    if (m_answer) m_answer->SetText(m_typed);
}

void ParentalGate::OnPromptButton(const std::string& action, Platform::ElementRect*) {
    if (!IsAsking()) return;
    if (action.size() == 1 && action[0] >= '0' && action[0] <= '9') {
        // Digits past the second are dropped, which together with the digit test above keeps
        // std::stoi below within range.
        if (m_typed.size() < kMaxDigits) m_typed += action;
        Refresh();
    } else if (action == "back") {
        if (!m_typed.empty()) m_typed.pop_back();
        Refresh();
    } else if (action == "close") {
        Close();
    } else if (action == "ok") {
        if (m_typed.empty()) return;
        if (std::stoi(m_typed) == Answer()) {
            // Moved out because Close clears m_onPassed. The callback runs last, when the gate no
            // longer counts as asking, so it may itself make a new request.
            const std::function<void()> passed = std::move(m_onPassed);
            m_wrong = 0;
            Close();
            passed();
        } else {
            // The count carries over from one question to the next, and the close button does not
            // reset it. A third wrong answer at time 100 locks the gate until 160 and starts the
            // count again from 0.
            if (++m_wrong >= kMaxWrong) {
                m_wrong = 0;
                m_lockedUntil = Platform::World::Current()->Now() + static_cast<double>(kLockSeconds);
            }
            Close();
        }
    } else {
        Platform::ReportDesignerError(*this, "", "a button's action \"" + action + "\" is not one of the gate's",
                                      "use 0 to 9, back, ok or close");
    }
}

void ParentalGate::Update(float dt) { m_tweener.Update(dt); }

}  // namespace Brisolen::Monetization
