/*
 * Builds the audio system as a template in code, lets an engine root instantiate it, and then
 * reads the live system, managers and players back for the tests. The players report to a
 * recording backend that fills calls, from which Played and PlayCount answer; Holding asks the
 * pool players themselves. The constructor works in order: backend and clips, then the template,
 * then the engine.
 */
#include "AudioRig.h"

#include <cmath>
#include <cstdint>

#include "platform/Resources.h"
#include "platform/World.h"
#include "support/RoomSounds.h"

namespace AudioTesting {

using namespace Brisolen::Audio;
using Platform::SceneObject;

std::string SilentWav(float seconds) { return Testing::SilentWavClip(seconds); }

AudioRig::AudioRig(RigOptions options) {
    tw.World().SetAudioBackend(std::make_unique<RecordingAudioBackend>(calls));
    for (const ClipSpec& c : options.clips) tw.WriteContent("sounds/" + c.name + ".wav", SilentWav(c.seconds));

    // The system template: AudioSystem + SfxManager + BgmManager on one object, the players below.
    auto root = std::make_unique<SceneObject>("AudioSystem");
    root->AddComponent<AudioSystem>();
    auto* sfxTemplate = root->AddComponent<SfxManager>();
    sfxTemplate->m_path = "sounds";
    // Captures root by reference, so it can be called just until root is moved into the template
    // store.
    auto addPlayer = [&root](const std::string& name) {
        SceneObject* o = root->AddChild(std::make_unique<SceneObject>(name));
        auto* player = o->AddComponent<Platform::AudioPlayer>();
        auto* sound = o->AddComponent<CSound>();
        sound->m_audioSource = player;
        return sound;
    };
    for (int i = 0; i < options.poolSize; ++i) sfxTemplate->m_sources.push_back(addPlayer("Sound" + std::to_string(i)));
    auto* bgmTemplate = root->AddComponent<BgmManager>();
    bgmTemplate->m_path = "sounds";
    bgmTemplate->m_bgms = options.bgms;
    bgmTemplate->m_sourceSound = addPlayer("Music");
    SceneObject* tmpl = Platform::Resources::Get().Templates().Add(std::move(root));

    SceneObject* engineObject = tw.World().CreateObject("Engine");
    // Kept inactive so that the component does not awake before m_systemTemplates is filled.
    engineObject->SetActive(false);
    engine = engineObject->AddComponent<Brisolen::Core::BrisEngine>();
    engine->m_systemTemplates = {tmpl};
    engineObject->SetActive(true);  // awakes the engine root: the system is instantiated and initialised

    system = engine->GetSystem<AudioSystem>();
    sfx = system->GetManager<SfxManager>();
    bgm = system->GetManager<BgmManager>();
    // These are the players of the instance made by the engine, not the template's own.
    pool = sfx->m_sources;
    music = bgm->m_sourceSound;
}

// The small amount taken off keeps rounding from adding a frame: 0.25 s at 1/60 s a frame may come
// out as 15.000001 and still gives 15.
int AudioRig::Frames(float seconds) const { return static_cast<int>(std::ceil(seconds / tw.Dt() - 1e-4f)); }

std::vector<std::string> AudioRig::Played() const {
    std::vector<std::string> out;
    for (const BackendCall& c : calls)
        if (c.kind == BackendCall::Play) out.push_back(c.clip);
    return out;
}

int AudioRig::PlayCount(const std::string& clip) const {
    int n = 0;
    for (const std::string& c : Played()) n += c == clip;
    return n;
}

// Goes by clip name, so a player still waiting out its delay counts too.
int AudioRig::Holding(const std::string& clip) const {
    int n = 0;
    for (const CSound* s : pool) n += s->GetAudioName() == clip;
    return n;
}

}  // namespace AudioTesting
