/*
 * Checks that a clip table holds the clips directly inside a folder, keyed by bare name, and that
 * a folder without clips is logged as an error at the owner's field.
 */
#include "audio/ClipTable.h"

#include <gtest/gtest.h>

#include "AudioRig.h"
#include "audio/SfxManager.h"

namespace {

using namespace Brisolen::Audio;

TEST(ClipTableTest, ClipsOfAFolderByTheirOwnName) {
    Testing::TestWorld tw;
    tw.WriteContent("sounds/tap.wav", AudioTesting::SilentWav(0.25f));
    tw.WriteContent("sounds/music/background.wav", AudioTesting::SilentWav(1.f));
    Platform::SceneObject obj("Audio");
    // The SfxManager is passed as the owner whose path field an error would name.
    const ClipTable clips = LoadClipTable("sounds", *obj.AddComponent<SfxManager>());
    ASSERT_EQ(clips.size(), 1u) << "only the folder itself, not below it";
    Platform::AudioClip* tap = FindClip(clips, "tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_FLOAT_EQ(tap->duration, 0.25f);
    EXPECT_EQ(FindClip(clips, "background"), nullptr);
    EXPECT_EQ(FindClip(clips, ""), nullptr);
    EXPECT_TRUE(tw.Log().Errors().empty());
}

TEST(ClipTableTest, AFolderWithoutClipsIsReportedAtTheOwnersPathField) {
    Testing::TestWorld tw;
    Platform::SceneObject obj("AudioSystem");
    EXPECT_TRUE(LoadClipTable("nowhere", *obj.AddComponent<SfxManager>()).empty());
    ASSERT_EQ(tw.Log().Errors().size(), 1u);
    // Searching with rfind from position 0 tests for a prefix, leaving the rest of the message
    // open.
    EXPECT_EQ(tw.Log().Errors()[0].rfind("/AudioSystem: SfxManager.m_path: no sound clips under \"nowhere\"; ", 0), 0u)
        << tw.Log().Errors()[0];
}

}  // namespace
