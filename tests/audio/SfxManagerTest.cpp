/*
 * Checks how the manager hands sounds to a pool of three players and takes the players back. A
 * sound is asked for by name or by an SfxData record, takes the lowest free player, and starts on
 * a later rig step, after its delay if it has one. Stops and volume changes find their players by
 * the clip they hold, so many tests look straight at rig.pool to see which player was touched. The
 * pool starts out free in each test, which makes the player indices predictable.
 */
#include "audio/SfxManager.h"

#include <gtest/gtest.h>

#include "AudioRig.h"

namespace {

using namespace Brisolen::Audio;
using AudioTesting::AudioRig;

class SfxManagerTest : public ::testing::Test {
protected:
    AudioRig rig;
    SfxManager& sfx = *rig.sfx;
    static SfxData Sfx(const std::string& name, int loopCount = 0, float delay = 0.f) {
        // Only name, repeats and delay are set here; tests that need the fade, unique or stop
        // flags set them on the returned record.
        SfxData d(name);
        d.m_loopCount = loopCount;
        d.m_delay = delay;
        return d;
    }
};

TEST_F(SfxManagerTest, InitialisationFreesThePoolAndLoadsClipsByName) {
    for (CSound* s : rig.pool) EXPECT_TRUE(AudioRig::IsFree(s));
    EXPECT_NE(sfx.FindClip("tap"), nullptr);
    EXPECT_EQ(sfx.FindClip("sounds/tap"), nullptr) << "clips go by their own name";
    EXPECT_TRUE(rig.tw.Log().Errors().empty());
}

TEST_F(SfxManagerTest, DesignerLoopCountIsExtraRepeats) {
    struct Case {
        int loopCount;
        int plays;
    };
    for (Case c : {Case{0, 1}, Case{2, 3}}) {
        SCOPED_TRACE(c.loopCount);
        rig.calls.clear();
        sfx.PlaySound(Sfx("tap", c.loopCount));  // 0.25 s clip
        // Three plays take about 0.75 s, so two seconds leave room for a repeat too many to show
        // up in the count. The player must also be free by then, as the next case expects pool 0
        // again.
        rig.StepSeconds(2.f);
        EXPECT_EQ(rig.PlayCount("tap"), c.plays);
        EXPECT_FALSE(sfx.IsSoundPlaying("tap"));
        EXPECT_TRUE(AudioRig::IsFree(rig.pool[0]));
    }
}

TEST_F(SfxManagerTest, NegativeLoopCountPlaysUntilStopped) {
    sfx.PlaySound(Sfx("tap", -1));
    rig.StepSeconds(3.1f);  // not on a clip's end: a repeat starts on the update after the end
    // Without gaps 3.1 / 0.25 gives 12 full plays; each repeat starts an update late, so the bound
    // is set a little lower.
    EXPECT_GE(rig.PlayCount("tap"), 11);
    EXPECT_TRUE(sfx.IsSoundPlaying("tap"));
    sfx.StopAudioByName("tap", false, 0.f);
    EXPECT_FALSE(sfx.IsSoundPlaying("tap"));
    EXPECT_TRUE(AudioRig::IsFree(rig.pool[0]));
    const int plays = rig.PlayCount("tap");
    rig.StepSeconds(1.f);
    EXPECT_EQ(rig.PlayCount("tap"), plays);
}

TEST_F(SfxManagerTest, ClipPlayedByNameStopsWhenItsTimeHasPassed) {
    // Here the number is a count of plays, so 1 means once, while a record's m_loopCount of 0
    // means once. In both forms -1 is endless.
    sfx.PlaySound("tap", 1, 0.f, false);  // 0.25 s
    EXPECT_FALSE(AudioRig::IsFree(rig.pool[0])) << "taken from the pool at once";
    rig.Step();
    EXPECT_TRUE(sfx.IsSoundPlaying("tap"));
    // The clip lasts 15 frames at 60 a second. The step above started it, these 13 stop just short
    // of its end, and the next two cross it.
    rig.Step(rig.Frames(0.25f) - 2);
    EXPECT_TRUE(sfx.IsSoundPlaying("tap"));
    rig.Step(2);
    EXPECT_FALSE(sfx.IsSoundPlaying("tap"));
    rig.Step();
    EXPECT_TRUE(AudioRig::IsFree(rig.pool[0])) << "back in the pool on the next update";
}

TEST_F(SfxManagerTest, DelayedSoundIsSilentAndNotReportedUntilItsTimerPasses) {
    sfx.PlaySound(Sfx("tap", 0, 0.5f));
    rig.Step(rig.Frames(0.5f) - 1);
    EXPECT_FALSE(sfx.IsSoundPlaying("tap"));
    EXPECT_EQ(rig.PlayCount("tap"), 0);
    rig.Step(2);
    EXPECT_TRUE(sfx.IsSoundPlaying("tap"));
}

TEST_F(SfxManagerTest, StopByNameDuringTheDelayCancelsTheSound) {
    // A waiting sound has nothing audible to fade, so both kinds of stop must free the player at
    // once.
    for (bool isFade : {false, true}) {
        SCOPED_TRACE(isFade);
        rig.calls.clear();
        sfx.PlaySound(Sfx("tap", 0, 0.5f));
        rig.StepSeconds(0.25f);
        sfx.StopAudioByName("tap", isFade, 1.f);
        EXPECT_TRUE(AudioRig::IsFree(rig.pool[0]));
        // Runs well past the original 0.5 s delay, so a timer left running would show up as a
        // play.
        rig.StepSeconds(1.f);
        EXPECT_EQ(rig.PlayCount("tap"), 0);
    }
}

TEST_F(SfxManagerTest, StopByNameWithFadeResetsThePlayerAtSilence) {
    sfx.SetBGMName("menu", "game");
    sfx.SetVolume(1.f);
    sfx.PlaySound("long", -1, 0.f, false);  // 2 s clip, endless
    sfx.PlaySound("tap", -1, 0.f, false);
    rig.StepSeconds(0.2f);
    sfx.StopAudioByName("long", true, 2.f);  // silence after 0.5 s
    // At 2 units a second the volume is near 1 - 0.6 = 0.4 here; the next 0.3 s carries it past
    // silence.
    rig.StepSeconds(0.3f);
    EXPECT_TRUE(sfx.IsSoundPlaying("long"));
    EXPECT_LT(rig.pool[0]->Volume(), 0.5f);
    rig.StepSeconds(0.3f);
    EXPECT_FALSE(sfx.IsSoundPlaying("long"));
    EXPECT_TRUE(AudioRig::IsFree(rig.pool[0]));
    EXPECT_FLOAT_EQ(rig.pool[0]->Volume(), 1.f) << "reset to its maximum volume";
    EXPECT_TRUE(sfx.IsSoundPlaying("tap")) << "other clips go on";
}

TEST_F(SfxManagerTest, StopByNameWithFadeBetweenTwoRepeatsStillFades) {
    sfx.SetVolume(1.f);
    sfx.PlaySound("tap", -1, 0.f, false);  // 0.25 s clip, endless
    CSound* s = rig.pool[0];
    int frames = 0;
    // Steps until the clip has ended but its repeat has not begun, a gap that lasts a single
    // update. The first step starts the clip, so the loop does not stop on the armed state, and
    // the limit of 60 keeps a missing gap from hanging the test.
    do rig.Step();
    while (s->IsPlaying() && ++frames < 60);
    ASSERT_FALSE(s->IsPlaying()) << "a frame between two repeats";
    const int plays = rig.PlayCount("tap");
    sfx.StopAudioByName("tap", true, 2.f);  // silence after 0.5 s
    EXPECT_FALSE(AudioRig::IsFree(s)) << "past its delay: it fades rather than stopping at once";
    // Longer than the 0.25 s clip, so a repeat would have been counted by now, yet short of the
    // 0.5 s fade.
    rig.StepSeconds(0.3f);
    EXPECT_EQ(rig.PlayCount("tap"), plays) << "an endless sound fading out is not restarted";
    EXPECT_FALSE(AudioRig::IsFree(s));
    rig.StepSeconds(0.3f);
    EXPECT_TRUE(AudioRig::IsFree(s));
}

TEST_F(SfxManagerTest, FadeOnPlayRisesAtHalfAVolumeUnitASecond) {
    sfx.SetBGMName("menu", "game");
    sfx.SetVolume(1.f);
    SfxData fading = Sfx("long");
    fading.m_isFadeOnPlay = true;
    sfx.PlaySound(fading);
    rig.StepSeconds(1.f);
    // One frame adds 0.5 / 60, about 0.008, so the tolerance allows for two frames of start-up.
    EXPECT_NEAR(rig.pool[0]->Volume(), 0.5f, 0.02f);
}

TEST_F(SfxManagerTest, FullPoolDropsTheNextSound) {
    for (const char* name : {"long", "loop", "menu"}) sfx.PlaySound(name, -1, 0.f, false);
    EXPECT_EQ(rig.pool[0]->GetAudioName(), "long") << "the lowest free player is taken";
    EXPECT_EQ(rig.pool[2]->GetAudioName(), "menu");
    sfx.PlaySound("tap", 1, 0.f, false);
    // Long enough for the whole clip, which shows that the refused sound was neither started nor
    // queued.
    rig.StepSeconds(0.4f);
    EXPECT_EQ(rig.PlayCount("tap"), 0);
    EXPECT_EQ(rig.Holding("tap"), 0);
    EXPECT_TRUE(sfx.IsSoundPlaying("long"));
    EXPECT_TRUE(sfx.IsSoundPlaying("loop"));
    EXPECT_TRUE(sfx.IsSoundPlaying("menu"));

    // Frees the middle player while its neighbours stay busy, so the next sound can only land on
    // index 1.
    sfx.StopAudioByName("loop", false, 0.f);
    sfx.PlaySound("tap", 1, 0.f, false);
    EXPECT_EQ(rig.pool[1]->GetAudioName(), "tap") << "a freed player is taken again";
}

TEST_F(SfxManagerTest, UnknownOrEmptyNamesDoNothing) {
    sfx.PlaySound("nothing", 1, 0.f, false);
    sfx.PlaySound(SfxData{});
    // Arming alone plays nothing, so a step is needed before an empty play log means anything.
    rig.Step();
    for (CSound* s : rig.pool) EXPECT_TRUE(AudioRig::IsFree(s));
    EXPECT_TRUE(rig.Played().empty());
}

TEST_F(SfxManagerTest, UniqueBlocksASecondCopyOnlyWhileTheFirstPlays) {
    SfxData unique = Sfx("tap", 0, 0.5f);
    unique.m_shouldUnique = true;
    sfx.PlaySound(unique);
    sfx.PlaySound(unique);
    EXPECT_EQ(rig.Holding("tap"), 2) << "the first is still waiting out its delay";
    // Both copies started after 0.5 s and run until about 0.75 s, so this moment lies inside their
    // play.
    rig.StepSeconds(0.55f);
    ASSERT_TRUE(sfx.IsSoundPlaying("tap"));
    sfx.PlaySound(unique);
    EXPECT_EQ(rig.Holding("tap"), 2) << "blocked while a copy plays";
    // Now about 1.05 s in, both copies have ended and released their players; the one held below
    // is the new copy.
    rig.StepSeconds(0.5f);
    sfx.PlaySound(unique);
    EXPECT_EQ(rig.Holding("tap"), 1) << "free again once no copy plays";
}

TEST_F(SfxManagerTest, ShouldStopStopsTheClipInsteadOfPlayingIt) {
    sfx.PlaySound("long", -1, 0.f, false);
    rig.Step();
    SfxData stop("long");
    stop.m_shouldStop = true;
    // The stop record comes first, so the player of "long" is released before "tap" asks for one.
    sfx.PlaySound(std::vector<SfxData>{stop, Sfx("tap")});
    EXPECT_EQ(rig.Holding("long"), 0) << "stopped at once, without fade";
    EXPECT_EQ(rig.Holding("tap"), 1) << "the list form plays each record in order";
}

TEST_F(SfxManagerTest, VolumeGoesToSoundPlayersAndBGMVolumeToMusicPlayers) {
    sfx.SetBGMName("menu", "game");
    sfx.PlaySound("game", -1, 0.f, false);  // pool 0: music
    sfx.PlaySound("tap", -1, 0.f, false);   // pool 1: a sound effect; pool 2 idle
    rig.Step();
    // No step follows the volume setters: players that are already sounding must take the new
    // value at once.
    sfx.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(sfx.Volume(), 0.3f);
    EXPECT_FLOAT_EQ(rig.pool[1]->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(rig.pool[2]->MaxVolume(), 0.3f) << "idle players hold no clip: they take the sound volume";
    EXPECT_FLOAT_EQ(rig.pool[0]->MaxVolume(), 0.f) << "music is left alone";

    sfx.SetBGMVolume(0.6f);
    EXPECT_FLOAT_EQ(sfx.BGMVolume(), 0.6f);
    EXPECT_FLOAT_EQ(rig.pool[0]->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(rig.pool[1]->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(rig.pool[2]->MaxVolume(), 0.3f);

    // A player keeps its maximum through later sounds: a sound effect after the music stops.
    sfx.StopAudioByName("game", false, 0.f);
    // Takes pool 0 again as the lowest free player. Starting a sound does not sort the player anew
    // into music or effects; only the volume setters do that.
    sfx.PlaySound("loop", 1, 0.f, false);
    EXPECT_EQ(rig.pool[0]->GetAudioName(), "loop");
    EXPECT_FLOAT_EQ(rig.pool[0]->Volume(), 0.6f);
}

TEST_F(SfxManagerTest, AnUnsetMusicNameNamesNoClip_IdlePlayersTakeTheSoundVolume) {
    for (const char* menu : {"", "menu"}) {
        SCOPED_TRACE(menu);
        sfx.SetBGMName(menu, "");
        sfx.SetVolume(0.3f);
        // Set after the sound volume, so an idle player mistaken for a music player would end at
        // 0.7.
        sfx.SetBGMVolume(0.7f);
        for (CSound* s : rig.pool) EXPECT_FLOAT_EQ(s->MaxVolume(), 0.3f);
    }
}

TEST_F(SfxManagerTest, StopAllAudioResetsEveryPlayerMusicIncluded) {
    sfx.SetBGMName("menu", "game");
    sfx.PlaySound("menu", -1, 0.f, false);
    sfx.PlaySound("tap", -1, 0.5f, false);
    // One step leaves "menu" playing and "tap" inside its delay, so the stop has to handle both
    // states.
    rig.Step();
    sfx.StopAllAudio();
    for (CSound* s : rig.pool) EXPECT_TRUE(AudioRig::IsFree(s));
    rig.StepSeconds(1.f);
    EXPECT_EQ(rig.PlayCount("tap"), 0);
}

}  // namespace
