#include "audio/ClipTable.h"

#include <gtest/gtest.h>

#include "AudioRig.h"

namespace {

using namespace Brisolen::Audio;

TEST(ClipTableTest, ClipsOfAFolderByTheirOwnName) {
    Testing::TestWorld tw;
    tw.WriteContent("sounds/tap.wav", AudioTesting::SilentWav(0.25f));
    tw.WriteContent("sounds/music/background.wav", AudioTesting::SilentWav(1.f));
    const ClipTable clips = LoadClipTable("sounds", "/Audio");
    ASSERT_EQ(clips.size(), 1u) << "only the folder itself, not below it";
    Platform::AudioClip* tap = FindClip(clips, "tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_FLOAT_EQ(tap->duration, 0.25f);
    EXPECT_EQ(FindClip(clips, "background"), nullptr);
    EXPECT_EQ(FindClip(clips, ""), nullptr);
    EXPECT_TRUE(tw.Log().Errors().empty());
}

TEST(ClipTableTest, AFolderWithoutClipsIsReportedWithTheOwnersPath) {
    Testing::TestWorld tw;
    EXPECT_TRUE(LoadClipTable("nowhere", "/Engine/AudioSystem").empty());
    ASSERT_EQ(tw.Log().Errors().size(), 1u);
    EXPECT_EQ(tw.Log().Errors()[0], "/Engine/AudioSystem: no sound clips under \"nowhere\"");
}

}  // namespace
