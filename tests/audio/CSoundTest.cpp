/*
 * Drives one pooled sound player frame by frame, without going through the manager's play calls,
 * and checks when it plays, waits, fades and resets. PlaySound only arms the player: a later rig
 * step starts the clip, so the tests step before they look at playback. The rig logs the backend's
 * calls, and the play counts from that log are compared with the player's own state. Fade tests
 * call SetVolume first, because a player's maximum volume starts at 0.
 */
#include "audio/CSound.h"

#include <gtest/gtest.h>

#include "AudioRig.h"

namespace {

using namespace Brisolen::Audio;
using AudioTesting::AudioRig;

class CSoundTest : public ::testing::Test {
protected:
    AudioRig rig;
    // Declared after rig, because members are initialised in order and this one reads rig's pool.
    CSound* s = rig.pool[0];
    Platform::AudioClip* Clip(const std::string& name) { return rig.sfx->FindClip(name); }
    // Arms pool player 0 the way the pool does.
    void Arm(const std::string& clip, int loopCount, bool fadeIn, float delay, float fadeSpeed,
             CSound::Callback onStop = nullptr) {
        s->Owner()->SetActive(true);
        s->PlaySound(Clip(clip), loopCount, fadeIn, delay, fadeSpeed, std::move(onStop));
    }
};

TEST_F(CSoundTest, PlayCountsAreNumberOfPlaysAndZeroPlaysNothing) {
    for (int plays : {0, 1, 3}) {
        SCOPED_TRACE(plays);
        rig.calls.clear();
        int stopped = 0;
        Arm("tap", plays, false, 0.f, 0.f, [&stopped] { ++stopped; });
        EXPECT_FALSE(s->IsPlaying()) << "armed, not started";
        // Waits 0.2, 0.45 and 0.95 s for 0, 1 and 3 plays of the 0.25 s clip; the extra 0.2 s
        // covers the updates lost between repeats.
        rig.StepSeconds(0.25f * static_cast<float>(plays) + 0.2f);
        EXPECT_EQ(rig.PlayCount("tap"), plays);
        EXPECT_EQ(stopped, 1) << "the stop callback fires once, at the end of play";
        EXPECT_TRUE(AudioRig::IsFree(s));
        EXPECT_EQ(s->GetAudioName(), "");
    }
}

TEST_F(CSoundTest, FadeInStartsAgainFromSilenceAtEveryRepeat) {
    s->SetVolume(0.8f);
    Arm("loop", 2, true, 0.f, 0.5f);  // 0.5 s clip, two plays
    // At 60 updates a second this is 28 steps, 27 of which raise the volume: 27 / 60 s * 0.5 =
    // 0.225.
    rig.Step(rig.Frames(0.5f) - 2);   // near the end of the first play
    // The restart on the first update silences it again, so it has risen for one frame less.
    EXPECT_NEAR(s->Volume(), 0.5f * 0.45f, 0.02f) << "0.5 volume units a second";
    EXPECT_EQ(s->FadeState(), AudioFadeType::IN);
    rig.StepSeconds(0.1f);  // into the second play
    EXPECT_EQ(rig.PlayCount("loop"), 2);
    EXPECT_LT(s->Volume(), 0.06f) << "the repeat fades in again from silence";
    // Reading Volume() after a step would miss a loud first instant, so the volume logged with
    // each backend play is checked too.
    for (const auto& c : rig.calls) {
        if (c.kind == AudioTesting::BackendCall::Play) { EXPECT_EQ(c.volume, 0.f) << "started silent"; }
    }
    rig.StepSeconds(1.f);
    EXPECT_TRUE(AudioRig::IsFree(s));
    EXPECT_FLOAT_EQ(s->Volume(), 0.8f) << "a reset restores the maximum volume";
}

TEST_F(CSoundTest, FadeInStopsAtTheMaximumAndFadeOutAtSilence) {
    s->SetVolume(0.5f);
    Arm("long", -1, true, 0.f, 2.f);
    rig.StepSeconds(0.5f);
    EXPECT_EQ(s->FadeState(), AudioFadeType::NONE);
    EXPECT_GE(s->Volume(), 0.5f);
    EXPECT_LT(s->Volume(), 0.5f + 2.f / 60.f + 1e-4f) << "overshoots by at most one step";
    int faded = 0;
    s->StopFadeSound(1.f, [&faded] { ++faded; });
    // From about 0.5 at one unit a second, some 0.2 is left after 0.3 s and nothing after 0.7 s.
    rig.StepSeconds(0.3f);
    EXPECT_TRUE(s->IsPlaying()) << "plays on while it fades";
    EXPECT_EQ(faded, 0);
    rig.StepSeconds(0.4f);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(s->Volume(), 0.f);
    EXPECT_EQ(s->FadeState(), AudioFadeType::NONE);
}

TEST_F(CSoundTest, EndlessLoopFadingOutIsNotRestarted) {
    s->SetVolume(1.f);
    Arm("loop", -1, false, 0.f, 0.f);
    rig.StepSeconds(1.6f);
    EXPECT_EQ(rig.PlayCount("loop"), 4) << "endless: restarted at every end";
    s->StopFadeSound(0.25f, nullptr);  // four seconds to silence
    // Ends near 2.1 s, when the fourth play has run out but the volume is still about 0.875.
    rig.StepSeconds(0.5f);
    EXPECT_EQ(rig.PlayCount("loop"), 4);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FALSE(AudioRig::IsFree(s)) << "still held while it fades";
}

TEST_F(CSoundTest, DelayKeepsThePlayerSilentUntilItsTimerPasses) {
    Arm("tap", 1, false, 0.5f, 0.f);
    rig.Step(rig.Frames(0.5f) - 1);
    EXPECT_TRUE(s->IsWaiting());
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(rig.PlayCount("tap"), 0);
    rig.Step(2);
    EXPECT_FALSE(s->IsWaiting());
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(CSoundTest, ANewClipReplacesThePlayingOne) {
    Arm("long", -1, false, 0.f, 0.f);
    rig.Step(3);
    s->PlaySound(Clip("tap"), 1, false, 0.f, 0.f, nullptr);
    EXPECT_FALSE(s->IsPlaying()) << "changing the clip stops the player";
    rig.Step();
    EXPECT_EQ(s->GetAudioName(), "tap");
    EXPECT_TRUE(s->IsPlaying());
    // The replaced clip was endless; coming free after one 0.25 s play shows that its loop count
    // went with it.
    rig.StepSeconds(0.3f);
    EXPECT_TRUE(AudioRig::IsFree(s));
}

TEST_F(CSoundTest, IdlePlayerSettlesToNoFadeAndItsMaximumVolume) {
    EXPECT_EQ(rig.pool[1]->FadeState(), AudioFadeType::IN);
    rig.Step();
    EXPECT_EQ(rig.pool[1]->FadeState(), AudioFadeType::NONE) << "after the first update";
    EXPECT_EQ(rig.pool[1]->Volume(), 0.f) << "the maximum volume starts at 0";
}

}  // namespace
