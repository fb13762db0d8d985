/*
 * Goes from the scene starter through its engine and audio system to the sound-effect manager,
 * giving null at the first missing link.
 */
#include "zarlo/components/SfxLookup.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "core/ISceneController.h"

namespace Brisolen::Zarlo {

Audio::SfxManager* FindSfxManager(Core::ISceneStarter* sceneStarter) {
    Core::BrisEngine* engine = sceneStarter ? sceneStarter->Engine() : nullptr;
    auto* audio = engine ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    return audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
}

}  // namespace Brisolen::Zarlo
