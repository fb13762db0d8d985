// The step sequence: one step in at a time, advances dropped while a step is tweening, the
// done event when the last step's start tween has completed.
#include "zarlo/components/ZrlSequential.h"

#include "EventRoom.h"
#include "tween/TweenComponents.h"

using namespace Brisolen::Zarlo;
using namespace Brisolen::Tween;
using EventTesting::FromRemote;
using EventTesting::Strings;
using Platform::SceneObject;

namespace {

void AddScaleTween(SceneObject* go, const std::string& id, float scale) {
    auto* tween = go->AddComponent<TweenScale>();
    tween->m_tweenData.m_id = id;
    tween->m_type = TargetType::ElementRect;
    tween->m_scaleData = {ScaleData({scale, scale}, 0.2f, Easing::Linear, 0.f)};
}

struct SequentialTest : EventTesting::EventRoom {
    // Three clothes, each with a 0.2 s start tween and a 0.2 s done tween.
    void OpenDressing() {
        Open([](SceneObject* main) {
            SceneObject* show = Testing::AddRoomObject(main, "Show", {0.f, 0.f}, {10.f, 10.f});
            auto* seq = show->AddComponent<ZrlSequential>();
            for (const char* name : {"Sock", "Shoe", "Boot"}) {
                SceneObject* step = Testing::AddRoomObject(main, name);
                AddScaleTween(step, "tw_in", 1.2f);
                AddScaleTween(step, "tw_out", 0.5f);
                seq->m_sequences.push_back(step->GetComponent<ZrlObject>());
            }
            seq->m_startTweenId = "tw_in";
            seq->m_doneTweenId = "tw_out";
            seq->m_sequenceEvs = {FromRemote<SequentialEv>("ev_next")};
            seq->m_hasDoneEv = true;
            seq->m_onDoneEv = BaseSenderEv("show", "ev_dressed");
        });
    }
    Strings Shown() const {
        Strings out;
        for (const char* name : {"Sock", "Shoe", "Boot"})
            if (t.Find(name)->Active()) out.push_back(name);
        return out;
    }
    bool Done() const {
        for (const std::string& h : Heard())
            if (h == "ev_dressed") return true;
        return false;
    }
};

TEST_F(SequentialTest, StepsComeInOneByOneAndTheDoneEventFollowsTheLastStartTween) {
    OpenDressing();
    EXPECT_EQ(Shown(), (Strings{"Sock"}));
    Send("ev_next");  // the sock is still coming in: dropped, not queued
    t.StepSeconds(0.3f);
    EXPECT_EQ(Shown(), (Strings{"Sock"}));

    Send("ev_next");
    EXPECT_EQ(Shown(), (Strings{"Sock", "Shoe"}));  // the sock goes out with its done tween
    t.StepSeconds(0.3f);
    EXPECT_EQ(Shown(), (Strings{"Shoe"}));

    Send("ev_next");
    EXPECT_EQ(Comp<ZrlSequential>("Show")->StepsLeft(), 0u);
    EXPECT_FALSE(Done());
    t.StepSeconds(0.3f);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Shown(), (Strings{"Boot"}));

    heard.clear();
    Send("ev_next");  // nothing left: no second done event, the boot stays
    t.StepSeconds(0.3f);
    EXPECT_FALSE(Done());
    EXPECT_EQ(Shown(), (Strings{"Boot"}));
}

TEST_F(SequentialTest, RevisitStartsAgainFromTheFirstStep) {
    OpenDressing();
    t.StepSeconds(0.3f);
    Send("ev_next");
    Revisit();
    EXPECT_EQ(Shown(), (Strings{"Sock"}));
}

}  // namespace
