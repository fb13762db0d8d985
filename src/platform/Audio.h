#pragma once
// Sound clips and players. Playing time is kept by the frame clock: IsPlaying() turns false
// once the clip's duration has passed in frame time, whatever the backend does. A backend
// mirrors each player (a mixer channel in the SDL backend, nothing in the null backend).
#include <memory>
#include <string>

#include "platform/Component.h"

namespace Platform {

class AudioClip {
public:
    std::string name;                   // file name without folder and extension
    std::string path;                   // resource path ("sounds/tap")
    std::string filePath;               // the file on disk
    float duration = 0.f;               // seconds
    std::shared_ptr<void> backendData;  // decoded sound, owned by the backend
};

// What a sound backend does for players. Ids are stable for a player's life.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Reads the clip's file: sets duration (and backendData). False when it cannot be read.
    virtual bool LoadClip(AudioClip& clip) = 0;
    virtual void Play(int playerId, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int playerId) = 0;
    virtual void SetVolume(int playerId, float volume) = 0;
    // Holds every sound where it is (the window is hidden, the app is in the background), and
    // lets it go on. Sounds started while paused wait for the resume.
    virtual void SetPaused(bool) {}
};

// Plays nothing; reads clip durations from WAV headers (and OGG page granules).
class NullAudioBackend final : public IAudioBackend {
public:
    bool LoadClip(AudioClip& clip) override;
    void Play(int, const AudioClip&, float, bool) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

// Duration in seconds of a WAV or OGG Vorbis file from its headers, or a negative number.
float ReadClipDuration(const std::string& filePath);

class AudioPlayer final : public Component {
    BRISOLEN_COMPONENT(AudioPlayer)
public:
    AudioClip* clip = nullptr;
    float volume = 1.f;  // 0..1
    bool loop = false;

    ~AudioPlayer() override;
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }
    // Seconds played of the current clip (frame time).
    float PlayTime() const { return m_time; }
    void SetVolume(float v);
    void SetClip(AudioClip* c) { clip = c; }

    void VisitFields(FieldVisitor& v) override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;
    void OnDestroy() override;

private:
    int Id();
    int m_id = 0;
    bool m_playing = false;
    float m_time = 0.f;
};

}  // namespace Platform
