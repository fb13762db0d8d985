#include "audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "AudioRig.h"
#include "scene/ComponentRegistry.h"

namespace {

using namespace Brisolen::Audio;
using AudioTesting::AudioRig;

TEST(AudioSystemTest, IsAnEngineSystemThatFindsAndTicksItsManagers) {
    AudioRig rig;
    ASSERT_NE(rig.system, nullptr);
    EXPECT_EQ(rig.engine->GetSystem<AudioSystem>(), rig.system);
    ASSERT_EQ(rig.system->AudioManagers().size(), 2u);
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
    off->SetActive(false);
    auto* inactive = off->AddComponent<BgmManager>();
    auto* sfx = tw.World().CreateObject("Sfx", root)->AddComponent<SfxManager>();
    system->InitSystem();
    EXPECT_EQ(system->AudioManagers(), (std::vector<IAudioManager*>{inactive, sfx}));
    EXPECT_EQ(system->GetManager<SfxManager>(), sfx);
    EXPECT_EQ(system->GetManager<BgmManager>(), inactive);
    // Both were initialised: neither has clips under an empty folder, and each says so once.
    EXPECT_EQ(tw.Log().Count("no sound clips"), 2u);
}

TEST(AudioSystemTest, AudioComponentsAreRegisteredForSceneFiles) {
    for (const char* type : {"AudioSystem", "SfxManager", "BgmManager", "CSound"}) {
        auto c = Brisolen::Scene::ComponentRegistry::Instance().Create(type);
        ASSERT_NE(c, nullptr) << type;
        EXPECT_STREQ(c->TypeName(), type);
    }
}

}  // namespace
