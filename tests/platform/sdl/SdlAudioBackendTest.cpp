/*
 * Runs audio playback both with no SDL backend set and with SDL's dummy driver, which needs no
 * sound device. Each test writes a generated WAV into the world's content, loads it as a clip and
 * plays it, through AudioPlayer components or directly on the backend by number. The backend is
 * handed to the world before the clip is loaded, and a raw pointer is kept to look at the mixer
 * channels.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Resources.h"
#include "support/TestWorld.h"

using namespace Platform;
using Testing::TestWorld;

namespace {

// A mono 16-bit WAV of `seconds` of a quiet square wave.
std::string Wav(float seconds, int rate = 22050) {
    // Half a second at 22050 Hz gives 11025 samples, which at two bytes each is 22050 bytes of
    // data.
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string d;
    // Bytes go out lowest first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        d.push_back(static_cast<char>(v));
        d.push_back(static_cast<char>(v >> 8));
    };
    d += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 of the fmt chunk and 8
    // of the data header make 36, plus the samples.
    u32(36 + samples * 2);
    d += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    d += "data";
    u32(samples * 2);
    // The level flips every 50 samples, so one period is 100 samples, about 220 Hz at the default
    // rate. The cast of -2000 wraps to 63536, the same 16 bits as the signed sample.
    for (std::uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 2000 : static_cast<std::uint16_t>(-2000));
    return d;
}

enum class Backend { Null, SdlDummy };

struct AudioFixture : ::testing::TestWithParam<Backend> {
    TestWorld t;
    // Stays null for Backend::Null, so a test run on both backends guards its channel checks with
    // it. The world owns the backend; this pointer only observes it.
    SdlAudioBackend* sdl = nullptr;

    void SetUp() override {
        if (GetParam() == Backend::SdlDummy) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 0);
            auto b = SdlAudioBackend::Open();
            ASSERT_TRUE(b) << "the dummy audio driver did not open";
            sdl = b.get();
            t.World().SetAudioBackend(std::move(b));
        }
        t.WriteContent("sounds/pop.wav", Wav(0.5f));
    }
};

TEST_P(AudioFixture, APlayerPlaysForItsClipsDurationInFrameTimeThenStops) {
    AudioClip* clip = t.World().GetResources().LoadAudioClip("sounds/pop");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->duration, 0.5f, 0.01f);
    SceneObject* o = t.MakeObject("Speaker", nullptr);
    auto* player = o->AddComponent<AudioPlayer>();
    player->clip = clip;
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    if (sdl) { EXPECT_EQ(sdl->PlayingChannels(), 1); }
    // The clip lasts 0.5 seconds: 0.45 is still inside it, and 0.55 after the next step is past
    // it.
    t.StepSeconds(0.45f);
    EXPECT_TRUE(player->IsPlaying());
    t.StepSeconds(0.1f);
    EXPECT_FALSE(player->IsPlaying());
    if (sdl) {
        EXPECT_EQ(sdl->PlayingChannels(), 0);  // the mixer channel follows the frame clock
    }
}

TEST_P(AudioFixture, StoppingAPlayerFreesItsChannel) {
    AudioClip* clip = t.World().GetResources().LoadAudioClip("sounds/pop");
    ASSERT_NE(clip, nullptr);
    auto* a = t.MakeObject("A", nullptr)->AddComponent<AudioPlayer>();
    auto* b = t.MakeObject("B", nullptr)->AddComponent<AudioPlayer>();
    a->clip = b->clip = clip;
    a->Play();
    b->Play();
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    t.StepSeconds(0.6f);
    EXPECT_FALSE(b->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioFixture, ::testing::Values(Backend::Null, Backend::SdlDummy),
                         [](const auto& row) { return row.param == Backend::Null ? "Null" : "SdlDummy"; });

TEST(SdlAudioBackendTest, PlayersAreMirroredOnMixerChannels) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestWorld t;
    auto owned = SdlAudioBackend::Open();
    ASSERT_TRUE(owned);
    SdlAudioBackend* sdl = owned.get();
    t.World().SetAudioBackend(std::move(owned));
    t.WriteContent("sounds/long.wav", Wav(2.f));
    AudioClip* clip = t.World().GetResources().LoadAudioClip("sounds/long");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->backendData, nullptr);

    AudioClip other;
    other.filePath = t.ContentRoot() + "/sounds/none.wav";
    EXPECT_FALSE(sdl->LoadClip(other));

    // 7 and 8 are ids chosen by the test; no AudioPlayer is involved here.
    sdl->Play(7, *clip, 0.5f, false);
    const int channel = sdl->ChannelOf(7);
    EXPECT_GE(channel, 0);
    EXPECT_TRUE(sdl->IsChannelPlaying(7));
    sdl->Play(8, *clip, 1.f, true);
    EXPECT_NE(sdl->ChannelOf(8), channel);
    sdl->Stop(7);
    EXPECT_EQ(sdl->ChannelOf(7), -1);
    EXPECT_TRUE(sdl->IsChannelPlaying(8));
    sdl->Stop(8);
    EXPECT_FALSE(sdl->IsChannelPlaying(8));
}

TEST(SdlAudioBackendTest, PausedSoundWaitsForTheResume_AlsoOneStartedWhilePaused) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestWorld t;
    auto owned = SdlAudioBackend::Open();
    ASSERT_TRUE(owned);
    SdlAudioBackend* sdl = owned.get();
    t.World().SetAudioBackend(std::move(owned));
    t.WriteContent("sounds/long.wav", Wav(2.f));
    AudioClip* clip = t.World().GetResources().LoadAudioClip("sounds/long");
    ASSERT_NE(clip, nullptr);

    sdl->Play(1, *clip, 1.f, true);
    t.World().SetInBackground(true);
    EXPECT_TRUE(sdl->IsChannelPaused(1));
    // Started when the world is already in the background, so this sound had no running channel
    // for the pause to catch.
    sdl->Play(2, *clip, 1.f, false);
    EXPECT_TRUE(sdl->IsChannelPaused(2)) << "a sound started in the background waits too";
    t.World().SetInBackground(false);
    EXPECT_FALSE(sdl->IsChannelPaused(1));
    EXPECT_FALSE(sdl->IsChannelPaused(2));
    EXPECT_TRUE(sdl->IsChannelPlaying(1));
    sdl->Stop(1);
    sdl->Stop(2);
}

}  // namespace
