#pragma once
// An audio manager owned and ticked by the AudioSystem.
namespace Brisolen::Audio {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    // Once, when the audio system is initialised: loads the manager's clips.
    virtual void InitAudioManager() = 0;
    // After every scene load; idx is the scene's build index.
    virtual void OnChangeScene(int idx) = 0;
    // Every frame; dt in seconds.
    virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Brisolen::Audio
