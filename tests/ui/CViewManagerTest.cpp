// Screen switching: show and hide transitions, listeners, and the refusals.
#include "ui/CViewManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/Log.h"
#include "support/FakeTween.h"

using namespace Brisolen::UI;
using Brisolen::Tween::ITween;
using Brisolen::Tween::TweenerType;
using Testing::FakeTween;

namespace {

// A screen without a scene: visibility is a plain flag and the tweens are fakes whose state the
// tests can read.
class FakeView final : public IView {
public:
    FakeView(std::string id, bool isDefault, std::vector<std::pair<std::string, float>> tweens = {})
        : m_data(std::move(id), isDefault) {
        // The vector owns the tweens through pointers, so the raw pointers handed out by Tweens()
        // stay valid while it grows.
        for (auto& [tid, s] : tweens) {
            m_owned.push_back(std::make_unique<FakeTween>(tid, s));
            m_tweens.push_back(m_owned.back().get());
        }
    }
    const ViewData& GetViewData() const override { return m_data; }
    const std::vector<ITween*>& Tweens() const override { return m_tweens; }
    bool Visible() const override { return m_visible; }
    void SetVisible(bool visible) override { m_visible = visible; }
    // The index follows the order of the constructor's list and is not checked.
    FakeTween* TweenAt(std::size_t i) const { return m_owned[i].get(); }

private:
    ViewData m_data;
    std::vector<std::unique_ptr<FakeTween>> m_owned;
    std::vector<ITween*> m_tweens;
    // With this start value the tests can see that starting the manager hides the screens that are
    // not the default.
    bool m_visible = true;  // scene objects start active
};

// Keeps each call in order, so tests can compare the whole sequence and notice a missing or
// repeated one.
struct Recorder final : IViewListener {
    std::vector<std::pair<std::string, ViewState>> heard;
    void OnChangeVisibility(const std::string& viewId, ViewState state) override { heard.emplace_back(viewId, state); }
};

using Heard = std::vector<std::pair<std::string, ViewState>>;

// Tests address these by index. 0 and 1 both count as show tweens, so appearing takes the longer
// 0.5 s; 2 is the hide tween with 0.3 s. The 9 s of the last would hold a transition open far
// beyond the tests' waiting times if it were played by mistake.
const std::vector<std::pair<std::string, float>> kFades = {
    {"onshowscreen", 0.2f}, {"OnShowScreen", 0.5f}, {"onhidescreen", 0.3f}, {"tw_other", 9.f}};

// A manager over the given views (registered in order), started as a screen manager starts it.
struct Rig {
    explicit Rig(bool stackable, TweenerType type = TweenerType::Simultaneous)
        : manager(type, stackable, "onshowscreen", "onhidescreen") {}
    // The listener is added first so that it would also hear anything reported during setup. The
    // manager works with the raw pointers given here, which is why the tests declare their views
    // before the rig: they are then destroyed after it.
    void Start(std::vector<FakeView*> views) {
        manager.AddViewListener(&listener);
        for (FakeView* v : views) manager.AddView(v, v->GetViewData().m_isDefault);
        manager.SetupViewComponents(nullptr, {});
    }
    void Run(float seconds) {
        // Rounding in the summed floats can add one step, so the tests wait for times well away
        // from a tween's end, such as 0.3 s and 0.6 s for one of 0.5 s.
        for (float t = 0.f; t < seconds; t += 0.05f) manager.UpdateViewManager(0.05f);
    }
    CViewManager manager;
    Recorder listener;
};

}  // namespace

// The screen does have a tween, but its id is not the show id, so it counts as having none to
// play.
TEST(CViewManager, AScreenWithoutShowTweensSwitchesAtOnceAndNobodyHears) {
    FakeView home("home", true), plain("plain", false, {{"tw_other", 1.f}});
    Rig rig(true);
    rig.Start({&home, &plain});
    EXPECT_TRUE(home.Visible());
    EXPECT_FALSE(plain.Visible());
    EXPECT_TRUE(rig.manager.SwitchView("plain", true));
    EXPECT_TRUE(plain.Visible());
    EXPECT_FALSE(rig.manager.IsTransitioning());
    EXPECT_TRUE(rig.listener.heard.empty());
}

TEST(CViewManager, ShowTweensTellWillAppearAtOnceAndDidAppearWhenTheLastEnds) {
    FakeView home("home", true), menu("menu", false, kFades);
    Rig rig(false);
    rig.Start({&home, &menu});
    // Start alone has set the tween up, before any switch asks for it.
    EXPECT_EQ(menu.TweenAt(0)->setups, 1);
    ASSERT_TRUE(rig.manager.SwitchView("menu", true));
    EXPECT_TRUE(menu.Visible());
    EXPECT_FALSE(home.Visible());  // the top screen, without hide tweens, went at once
    EXPECT_EQ(rig.listener.heard, (Heard{{"menu", ViewState::WillAppear}}));
    // Both show tweens play (ids match letter case aside); the others do not.
    EXPECT_TRUE(menu.TweenAt(1)->IsPlaying());
    EXPECT_FALSE(menu.TweenAt(2)->IsPlaying());
    EXPECT_FALSE(menu.TweenAt(3)->IsPlaying());
    rig.Run(0.3f);
    // The 0.2 s tween is over but the 0.5 s one is not, so DidAppear must not have been sent yet.
    EXPECT_EQ(rig.listener.heard.size(), 1u);
    EXPECT_TRUE(rig.manager.IsTransitioning());
    rig.Run(0.3f);
    EXPECT_EQ(rig.listener.heard, (Heard{{"menu", ViewState::WillAppear}, {"menu", ViewState::DidAppear}}));
    EXPECT_FALSE(rig.manager.IsTransitioning());

    // Hiding it back: WillDisappear, and the screen goes off only after DidDisappear.
    ASSERT_TRUE(rig.manager.SwitchView("home", true));
    // Menu has to stay visible while its 0.3 s hide tween plays, or the fade could not be seen.
    EXPECT_TRUE(menu.Visible());
    rig.Run(0.4f);
    EXPECT_FALSE(menu.Visible());
    EXPECT_TRUE(home.Visible());
    EXPECT_EQ(rig.listener.heard.back(), (std::pair<std::string, ViewState>{"menu", ViewState::DidDisappear}));
}

// Each refusal returns false and leaves screens and listeners untouched. The same request for
// \"other\" is made during and after the transition, so its first refusal can only be due to the
// transition.
TEST(CViewManager, RefusesUnknownExactIdsUnchangedStatesAndNonStackableRequestsDuringATransition) {
    FakeView home("home", true), menu("menu", false, kFades), other("other", false);
    Rig rig(false);
    rig.Start({&home, &menu, &other});
    EXPECT_FALSE(rig.manager.SwitchView("nowhere", true));
    EXPECT_FALSE(rig.manager.SwitchView("Menu", true));    // ids are exact
    EXPECT_FALSE(rig.manager.SwitchView("home", true));    // already shown
    EXPECT_FALSE(rig.manager.SwitchView("other", false));  // already hidden
    EXPECT_TRUE(rig.listener.heard.empty());
    ASSERT_TRUE(rig.manager.SwitchView("menu", true));
    EXPECT_FALSE(rig.manager.SwitchView("other", true));  // the first transition still runs
    EXPECT_FALSE(other.Visible());
    rig.Run(0.6f);
    EXPECT_TRUE(rig.manager.SwitchView("other", true));
    // Checked without running any time: menu has left the list although its hide tween has only
    // just begun.
    EXPECT_EQ(rig.manager.Showings(), (std::vector<IView*>{&other}));
}

TEST(CViewManager, StackableManagersPileScreensAndAHideAlwaysPopsTheTop) {
    FakeView home("home", true), a("a", false), b("b", false);
    Rig rig(true);
    rig.Start({&home, &a, &b});
    ASSERT_TRUE(rig.manager.SwitchView("a", true));
    ASSERT_TRUE(rig.manager.SwitchView("b", true));
    EXPECT_TRUE(home.Visible() && a.Visible() && b.Visible());
    EXPECT_EQ(rig.manager.Showings(), (std::vector<IView*>{&home, &a, &b}));
    // Visibility and list change separately here: a is switched off, but the entry removed is b's.
    // The list then still holds a, so it cannot be used to tell which screens are visible.
    ASSERT_TRUE(rig.manager.SwitchView("a", false));  // not on top: the top entry goes from the stack
    EXPECT_FALSE(a.Visible());
    EXPECT_EQ(rig.manager.Showings(), (std::vector<IView*>{&home, &a}));
}

// Neither view is a default, so the manager starts with an empty list.
TEST(CViewManager, ANonStackableManagerWithNothingShownShowsAtOnceAndRefusesHides) {
    FakeView a("a", false), b("b", false);
    Rig rig(false);
    rig.Start({&a, &b});
    // The flag is set behind the manager's back. A hide is refused because the list is empty, even
    // though the view is visible, and the view stays as it is.
    b.SetVisible(true);  // switched on from outside: not on the stack
    EXPECT_FALSE(rig.manager.SwitchView("b", false));
    EXPECT_TRUE(b.Visible());
    EXPECT_TRUE(rig.manager.SwitchView("a", true));
    EXPECT_EQ(rig.manager.Showings(), (std::vector<IView*>{&a}));
}

TEST(CViewManager, ASecondScreenWithATakenIdIsLeftOut) {
    // Must exist before Start, since the message is logged while the views are registered.
    Platform::LogCapture log;
    FakeView first("home", true), second("home", false, kFades);
    Rig rig(false);
    rig.Start({&first, &second});
    EXPECT_EQ(rig.manager.GetView("home"), &first);
    // The left-out view gets no setup for its tweens either, and the id keeps leading to the view
    // added first.
    EXPECT_EQ(second.TweenAt(0)->setups, 0);
    EXPECT_TRUE(log.Contains("a second screen with the id \"home\" is left out"));
}
