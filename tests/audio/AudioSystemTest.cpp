/*
 * Checks the audio system at three levels: with managers built in code, through the component
 * registry, and with the game's own prefab, clips and mixer. Sounds are requested by name from the
 * SfxManager and take effect as frames are stepped, so the checks on playing sounds follow a Step.
 * The last test depends on the shipped content, so changes to the prefab's player pool or the
 * music clips can require new expected numbers there.
 */
#include "audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "AudioRig.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "scene/ComponentRegistry.h"
#include "scene/SceneFile.h"

namespace {

using namespace Brisolen::Audio;
using AudioTesting::AudioRig;

TEST(AudioSystemTest, IsAnEngineSystemThatFindsAndTicksItsManagers) {
    AudioRig rig;
    ASSERT_NE(rig.system, nullptr);
    EXPECT_EQ(rig.engine->GetSystem<AudioSystem>(), rig.system);
    ASSERT_EQ(rig.system->AudioManagers().size(), 2u);
    // Both managers fit the interface type, so this pins down which one a request by base type
    // returns.
    EXPECT_EQ(rig.system->GetManager<IAudioManager>(), rig.sfx) << "first in hierarchy order";
    EXPECT_NE(rig.bgm, nullptr);
    // Ticked by the engine root's frame: a sound started by name plays on the next frame.
    rig.sfx->PlaySound("tap", 1, 0.f, false);
    rig.Step();
    EXPECT_TRUE(rig.sfx->IsSoundPlaying("tap"));
}

TEST(AudioSystemTest, CollectsManagersBelowIt_InactiveOnesIncluded) {
    Testing::TestWorld tw;
    Platform::SceneObject* root = tw.World().CreateObject("Audio");
    auto* system = root->AddComponent<AudioSystem>();
    Platform::SceneObject* off = tw.World().CreateObject("Off", root);
    // Switched off before the manager is added, so the manager sits on an inactive object from the
    // beginning.
    off->SetActive(false);
    auto* inactive = off->AddComponent<BgmManager>();
    auto* sfx = tw.World().CreateObject("Sfx", root)->AddComponent<SfxManager>();
    // Called by hand because this world has no engine root to do it.
    system->InitSystem();
    // Order matters in this comparison: "Off" was created before "Sfx", so its manager comes first
    // although it is inactive.
    EXPECT_EQ(system->AudioManagers(), (std::vector<IAudioManager*>{inactive, sfx}));
    EXPECT_EQ(system->GetManager<SfxManager>(), sfx);
    EXPECT_EQ(system->GetManager<BgmManager>(), inactive);
    // Both were initialised: neither has clips under an empty folder, and each says so once.
    EXPECT_EQ(tw.Log().Count("no sound clips"), 2u);
}

TEST(AudioSystemTest, AudioComponentsAreRegisteredForSceneFiles) {
    for (const char* type : {"AudioSystem", "SfxManager", "BgmManager", "CSound"}) {
        auto c = Brisolen::Scene::ComponentRegistry::Instance().Create(type);
        // An assertion and not an expectation, because the next line dereferences c; the first
        // unregistered name ends the test.
        ASSERT_NE(c, nullptr) << type;
        EXPECT_STREQ(c->TypeName(), type);
    }
}

// The game's own audio system prefab, clips and mixer (SDL's dummy audio driver in tests).
TEST(AudioSystemTest, GamePrefabPlaysTheMenuMusicAndSoundsByName) {
    Testing::TestWorldOptions options;
    options.contentRoot = BRISOLEN_SOURCE_DIR "/content";
    Testing::TestWorld tw(options);
    Brisolen::Scene::Install(tw.World());
    auto mixer = Platform::SdlAudioBackend::Open();
    ASSERT_NE(mixer, nullptr);
    // The world owns the mixer from here on and the local pointer is empty, so the later channel
    // check uses a static function.
    tw.World().SetAudioBackend(std::move(mixer));

    Platform::SceneObject* tmpl = Platform::Resources::Get().LoadPrefab("prefabs/systems/audio_system");
    ASSERT_NE(tmpl, nullptr);
    Platform::SceneObject* engineObject = tw.World().CreateObject("Engine");
    // Kept inactive until the template list is set, so that the engine comes up with its systems
    // already named; activating it first would start it with an empty list.
    engineObject->SetActive(false);
    auto* engine = engineObject->AddComponent<Brisolen::Core::BrisEngine>();
    engine->m_systemTemplates = {tmpl};
    engineObject->SetActive(true);
    // Compared with an empty list instead of a count, so a failure prints the messages themselves.
    EXPECT_EQ(tw.Log().Errors(), std::vector<std::string>{});

    auto* system = engine->GetSystem<AudioSystem>();
    ASSERT_NE(system, nullptr);
    auto* sfx = system->GetManager<SfxManager>();
    auto* bgm = system->GetManager<BgmManager>();
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(bgm, nullptr);
    // The pool size comes from the prefab, not from this test.
    EXPECT_EQ(sfx->m_sources.size(), 8u);
    for (const char* name :
         {"tap", "pop", "click", "drop", "whoosh", "sparkle", "ding", "boing", "background", "background_menu"}) {
        Platform::AudioClip* clip = sfx->FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->duration, 0.f) << name;
    }
    EXPECT_NEAR(sfx->FindClip("background_menu")->duration, 10.f, 0.01f);
    EXPECT_NEAR(sfx->FindClip("background")->duration, 16.f, 0.01f);

    // The music is played by name as the studio system plays it; the music manager has no
    // playlist of its own in the game, so the menu music sounds once.
    sfx->SetBGMName("background_menu", "background");
    system->OnChangeScene(0);  // the menu
    sfx->PlaySound("background_menu", -1, 0.f, false);
    tw.Step(2);
    // The music manager's own player must stay silent; otherwise the menu music would be heard
    // twice, once from there and once from the sound pool.
    EXPECT_FALSE(bgm->m_sourceSound->IsPlaying());
    EXPECT_TRUE(sfx->IsSoundPlaying("background_menu"));
    EXPECT_GE(Platform::SdlAudioBackend::PlayingChannels(), 1) << "on a mixer channel";

    const float tap = sfx->FindClip("tap")->duration;
    sfx->PlaySound("tap", 1, 0.f, false);
    tw.Step();
    EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
    // Stops just short of the clip's end. With a 0.26 s clip and 1/60 s frames, 15.6 is cut to 15
    // and gives 14 steps; with the one above that is 15 frames or 0.25 s, so the sound still
    // plays. Two more make 17 frames, about 0.283 s, which is past the end.
    tw.Step(static_cast<int>(tap / tw.Dt()) - 1);
    EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
    tw.Step(2);
    EXPECT_FALSE(sfx->IsSoundPlaying("tap")) << "stopped once its clip's time has passed";
    // Shows that the end of one clip frees only its own player and leaves the others running.
    EXPECT_TRUE(sfx->IsSoundPlaying("background_menu")) << "the music goes on";
}

}  // namespace
