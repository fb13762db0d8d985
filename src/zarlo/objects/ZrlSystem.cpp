/*
 * Hands the saved sound and music volumes to the audio managers. Nothing changes unless the
 * engine, the persister and the audio system are all found; after that each manager is optional by
 * itself.
 */
#include "zarlo/objects/ZrlSystem.h"

#include "audio/AudioSystem.h"
#include "audio/BgmManager.h"
#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(ZrlSystem)

void ZrlSystem::ApplySavedVolumes(Core::BrisEngine* gameEngine) {
    if (!gameEngine) return;
    auto* persisters = gameEngine->GetSystem<Serialization::GamePersisters>();
    auto* persister = persisters ? persisters->GetPersister<ZrlPersister>() : nullptr;
    auto* audio = gameEngine->GetSystem<Audio::AudioSystem>();
    if (!persister || !audio) return;
    if (auto* sfx = audio->GetManager<Audio::SfxManager>()) {
        sfx->SetVolume(persister->SoundVolume());
        // The sfx manager has a music volume of its own, so the saved one goes to both managers.
        sfx->SetBGMVolume(persister->BGMVolume());
    }
    if (auto* bgm = audio->GetManager<Audio::BgmManager>()) bgm->SetVolume(persister->BGMVolume());
}

}  // namespace Brisolen::Zarlo
