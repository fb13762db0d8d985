/*
 * Checks how the music manager turns scene indices into playlists: which changes it ignores, how
 * it fades from one track to the next, and how it walks through a list. The tests start from the
 * table in MusicTable, step the rig, and read the manager's index, the music player's state and
 * the backend's list of plays.
 */
#include "audio/BgmManager.h"

#include <gtest/gtest.h>

#include "AudioRig.h"

namespace {

using namespace Brisolen::Audio;
using AudioTesting::AudioRig;
using AudioTesting::RigOptions;

// Index 0 is one endless track, index 1 a list of two single plays, index 2 an endless track that
// fades in at 2 volume units a second. The 4 s clips outlast the tests that use them, so a second
// play of menu would mean a restart.
RigOptions MusicTable() {
    RigOptions o;
    o.clips = {{"menu", 4.f}, {"game", 4.f}, {"first", 0.25f}, {"second", 0.5f}};
    o.bgms = {
        BgmLevelsData{{BgmLevelData("menu", -1, false, 0.f)}},
        BgmLevelsData{{BgmLevelData("first", 1, false, 0.f), BgmLevelData("second", 1, false, 0.f)}},
        BgmLevelsData{{BgmLevelData("game", -1, true, 2.f)}},
    };
    return o;
}

class BgmManagerTest : public ::testing::Test {
protected:
    AudioRig rig{MusicTable()};
    BgmManager& bgm = *rig.bgm;
    CSound& music = *rig.music;
    float PlayTime() const { return music.m_audioSource->PlayTime(); }
};

TEST_F(BgmManagerTest, NothingPlaysBeforeTheFirstSceneChange) {
    rig.StepSeconds(0.5f);
    EXPECT_EQ(bgm.BgmIndex(), -1);
    EXPECT_TRUE(rig.Played().empty());
}

TEST_F(BgmManagerTest, SameIndexOrAnIndexBeyondTheTableLeavesTheMusicPlaying) {
    bgm.OnChangeScene(0);
    rig.StepSeconds(0.5f);
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.GetAudioName(), "menu");
    // The current index, the first one past the table of three, one far beyond it, and a negative
    // one.
    for (int index : {0, 3, 99, -1}) {
        SCOPED_TRACE(index);
        const float before = PlayTime();
        bgm.OnChangeScene(index);
        rig.Step();
        EXPECT_EQ(bgm.BgmIndex(), 0);
        EXPECT_EQ(music.GetAudioName(), "menu");
        EXPECT_EQ(music.FadeState(), AudioFadeType::NONE);
        EXPECT_NEAR(PlayTime(), before + rig.tw.Dt(), 1e-4f) << "not restarted";
    }
    EXPECT_EQ(rig.PlayCount("menu"), 1);
}

TEST_F(BgmManagerTest, NewIndexFadesTheTrackOutAtOnePerSecondThenStartsItsFirstTrack) {
    bgm.SetVolume(1.f);
    EXPECT_FLOAT_EQ(bgm.Volume(), 1.f);
    bgm.OnChangeScene(0);
    rig.Step();
    EXPECT_TRUE(music.IsPlaying()) << "nothing was playing: the first track starts at once";
    rig.StepSeconds(0.2f);

    // At 1 unit a second the old track has 0.5 left after 0.5 s, 0.1 after 0.9 s and is silent
    // after 1 s. At 1.1 s the new track has risen for about 0.1 s at 2 units a second, so it
    // stands near 0.2.
    bgm.OnChangeScene(2);
    EXPECT_EQ(bgm.BgmIndex(), 2);
    rig.StepSeconds(0.5f);
    EXPECT_EQ(music.GetAudioName(), "menu");
    EXPECT_NEAR(music.Volume(), 0.5f, 0.03f);
    rig.StepSeconds(0.4f);
    EXPECT_EQ(music.GetAudioName(), "menu") << "still fading";
    EXPECT_EQ(rig.PlayCount("game"), 0);
    rig.StepSeconds(0.2f);
    EXPECT_EQ(music.GetAudioName(), "game");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(music.Volume(), 0.3f) << "the new track fades in from silence";
    rig.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(music.Volume(), 1.f);
}

TEST_F(BgmManagerTest, PlaylistPlaysInOrderAndWrapsToTheFirstTrack) {
    bgm.OnChangeScene(1);
    int lastEnd = -1, frame = 0, gap = -1;
    std::string was;
    // The limit of 600 frames ends the loop if the playlist stalls; five starts need about 1.5 s.
    while (rig.Played().size() < 5 && frame < 600) {
        rig.Step();
        ++frame;
        const std::string now = music.IsPlaying() ? music.GetAudioName() : "";
        if (was == "second" && now.empty()) lastEnd = frame;
        // Measured at the first wrap; a playlist with no silent frame after its last track would
        // leave gap at -1 and fail.
        if (lastEnd > 0 && gap < 0 && now == "first") gap = frame - lastEnd;
        was = now;
    }
    EXPECT_EQ(rig.Played(), (std::vector<std::string>{"first", "second", "first", "second", "first"}));
    EXPECT_GT(gap, 0);
    EXPECT_LE(gap, 3) << "the first track follows the last within a few frames";
}

TEST_F(BgmManagerTest, StopSilencesUntilAChangeToAnotherPlaylist) {
    bgm.OnChangeScene(0);
    rig.Step();
    bgm.Stop();
    EXPECT_TRUE(bgm.IsMute());
    EXPECT_FALSE(music.IsPlaying());
    // The index is still 0, so this counts as no change and the music stays stopped.
    bgm.OnChangeScene(0);
    rig.StepSeconds(1.f);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(rig.PlayCount("menu"), 1);

    bgm.OnChangeScene(1);
    EXPECT_FALSE(bgm.IsMute());
    rig.StepSeconds(0.1f);
    ASSERT_GE(rig.Played().size(), 2u);
    EXPECT_EQ(rig.Played()[1], "first") << "the new playlist starts from its first track";
}

TEST_F(BgmManagerTest, AFadeInAtSpeedZeroIsReportedOnceAndPlaysAtFullVolume) {
    bgm.m_bgms.push_back(BgmLevelsData{{BgmLevelData("first", 1, true, 0.f)}});
    bgm.SetVolume(0.8f);
    bgm.OnChangeScene(3);
    rig.Step();
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
    rig.StepSeconds(0.8f);  // "first" lasts 0.25 s: started again as the next track of its playlist
    EXPECT_GE(rig.PlayCount("first"), 2);
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
    // The track has started at least twice by now, so a report at each start would count higher.
    EXPECT_EQ(rig.tw.Log().Count("m_fadeSpeed"), 1u);
}

}  // namespace
