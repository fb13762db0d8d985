/*
 * Caches the manager list once in InitSystem; frame ticks and scene changes then walk that list,
 * so managers added later receive neither.
 */
#include "audio/AudioSystem.h"

#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Audio {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Audio::AudioSystem)

void AudioSystem::InitSystem() {
    m_audioManagers = Owner()->GetComponentsInDescendants<IAudioManager>(true);
    // The list is already complete here, so GetManager can return managers not yet initialised.
    for (IAudioManager* m : m_audioManagers) m->InitAudioManager();
}

void AudioSystem::UpdateSystem(float dt) {
    for (IAudioManager* m : m_audioManagers) m->UpdateAudio(dt);
}

void AudioSystem::OnChangeScene(int index) {
    for (IAudioManager* m : m_audioManagers) m->OnChangeScene(index);
}

}  // namespace Brisolen::Audio
