// The game's own engine prefab (persisters, make-believe system, audio system) on the game's
// clips: every sound reaches the audio backend at the volume the play state keeps.
#include "zarlo/objects/ZrlSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "audio/AudioSystem.h"
#include "audio/BgmManager.h"
#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "scene/SceneFile.h"
#include "support/RecordingAudio.h"
#include "support/TestWorld.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/ZrlPersister.h"

using namespace Brisolen;
using Testing::SoundingVolume;

namespace {

struct Game {
    std::vector<Testing::BackendCall> calls;  // outlives the world, whose players stop on destruction
    Testing::TestWorld t;

    explicit Game(const std::string& dataFolder) : t(Options(dataFolder)) {
        Scene::Install(t.World());
        t.World().Scenes().LoadBuildList(t.ContentRoot());  // the menu is scene 0, with its music
        t.World().SetAudioBackend(std::make_unique<Testing::RecordingAudioBackend>(calls));
    }
    static Testing::TestWorldOptions Options(const std::string& dataFolder) {
        Testing::TestWorldOptions o;
        o.contentRoot = BRISOLEN_SOURCE_DIR "/content";
        o.dataFolder = dataFolder;
        return o;
    }
    bool Start() {
        if (!t.World().LoadSceneNow("menu")) return false;
        t.Step();
        return Core::BrisEngine::Instance() != nullptr;
    }
    Audio::AudioSystem* System() const { return Core::BrisEngine::Instance()->GetSystem<Audio::AudioSystem>(); }
    Audio::SfxManager* Sfx() const { return System()->GetManager<Audio::SfxManager>(); }
    Audio::BgmManager* Bgm() const { return System()->GetManager<Audio::BgmManager>(); }
    Zarlo::ZrlPersister* Persister() const {
        return Core::BrisEngine::Instance()
            ->GetSystem<Serialization::GamePersisters>()
            ->GetPersister<Zarlo::ZrlPersister>();
    }
    // Sounds a clip through the sound-effect manager, as a component's SfxData does.
    void Effect(const std::string& clip, bool fade = false) {
        Audio::SfxData d(clip);
        d.m_isFadeOnPlay = fade;
        Sfx()->PlaySound(d);
    }
    // Steps until the backend was asked to start the clip (ten seconds at most), then a frame.
    void StepUntilStarted(const std::string& clip) {
        auto started = [&] {
            for (const Testing::BackendCall& c : calls)
                if (c.kind == Testing::BackendCall::Play && c.clip == clip) return true;
            return false;
        };
        for (int frame = 0; frame < 600 && !started(); ++frame) t.Step();
        t.Step();
    }
    // A playlist of two short game clips, entered as a scene change would.
    void ChangePlaylist() {
        Bgm()->m_bgms.push_back(Audio::BgmLevelsData{
            {Audio::BgmLevelData("ding", 1, false, 0.f), Audio::BgmLevelData("boing", 1, false, 0.f)}});
        System()->OnChangeScene(static_cast<int>(Bgm()->m_bgms.size()) - 1);
    }
};

struct Case {
    const char* what;
    std::function<void(Game&)> play;  // from the first frame of the menu on
    const char* clip;                 // sounding afterwards
    bool music;                       // at the music volume (else the effects volume)
    bool rising = false;              // fading in: above silence, not yet at the volume
};

const Case kCases[] = {
    {"the menu music at start", [](Game&) {}, "background_menu", true},
    {"the first effect",
     [](Game& g) {
         g.Effect("tap");
         g.t.Step();
     },
     "tap", false},
    {"an effect after the first one",
     [](Game& g) {
         g.Effect("tap");
         g.t.StepSeconds(0.3f);  // "tap" has ended and its player is free again
         g.Effect("pop");
         g.t.Step();
     },
     "pop", false},
    {"an effect that fades in",
     [](Game& g) {
         g.Effect("sparkle", true);
         g.t.StepSeconds(0.5f);
         g.Effect("whoosh", true);
         g.t.StepSeconds(0.3f);  // rising from silence at half a volume unit a second
     },
     "whoosh", false, true},
    {"the first track after a playlist change",
     [](Game& g) {
         g.ChangePlaylist();
         g.StepUntilStarted("ding");  // once the menu music has faded out
     },
     "ding", true},
    {"the next track after a finished one",
     [](Game& g) {
         g.ChangePlaylist();
         g.StepUntilStarted("boing");  // once "ding" has ended
     },
     "boing", true},
};

}  // namespace

TEST(ZrlSystemTest, EverySoundIsHeardAtTheSavedVolume) {
    struct Volumes {
        float effects, music;
    };
    // Each row: a fresh data folder (the defaults), then one whose play state keeps other volumes.
    for (const Volumes saved : {Volumes{1.f, 1.f}, Volumes{0.5f, 0.25f}}) {
        const std::string data = Testing::MakeTempFolder("nestwick-volumes");
        if (saved.effects != 1.f) {
            Game first(data);
            ASSERT_TRUE(first.Start());
            first.Persister()->SetSoundVolume(saved.effects);
            first.Persister()->SetBGMVolume(saved.music);
            Core::BrisEngine::Instance()->GetSystem<Serialization::GamePersisters>()->SaveAll();
        }
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + " with saved volumes " + std::to_string(saved.effects) + "/" +
                         std::to_string(saved.music));
            Game game(data);
            ASSERT_TRUE(game.Start());
            c.play(game);
            const float expected = c.music ? saved.music : saved.effects;
            const float heard = SoundingVolume(game.calls, c.clip);
            if (c.rising) {
                EXPECT_GT(heard, 0.05f);
                EXPECT_LE(heard, expected);
            } else {
                EXPECT_NEAR(heard, expected, 0.02f);
            }
            EXPECT_TRUE(game.t.Log().Errors().empty()) << game.t.Log().Errors().front();
        }
        std::filesystem::remove_all(data);
    }
}
