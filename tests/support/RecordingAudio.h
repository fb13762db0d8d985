#pragma once
// An audio backend for tests that records what the platform players asked of it, in order,
// and can tell what a player sounds like now (the volume of its last start, changed by later
// volume calls, until it stops).
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace Testing {

struct BackendCall {
    enum Kind { Play, Stop, SetVolume, Pause, Resume } kind;
    int playerId;
    std::string clip;  // Play only
    float volume;      // Play and SetVolume
};

class RecordingAudioBackend final : public Platform::IAudioBackend {
public:
    explicit RecordingAudioBackend(std::vector<BackendCall>& calls) : m_calls(calls) {}
    bool LoadClip(Platform::AudioClip& clip) override;
    void Play(int playerId, const Platform::AudioClip& clip, float volume, bool) override {
        m_calls.push_back({BackendCall::Play, playerId, clip.name, volume});
    }
    void Stop(int playerId) override { m_calls.push_back({BackendCall::Stop, playerId, {}, 0.f}); }
    void SetVolume(int playerId, float volume) override {
        m_calls.push_back({BackendCall::SetVolume, playerId, {}, volume});
    }
    void SetPaused(bool paused) override {
        m_calls.push_back({paused ? BackendCall::Pause : BackendCall::Resume, 0, {}, 0.f});
    }

private:
    std::vector<BackendCall>& m_calls;
};

// The volume at which the backend now plays the latest start of that clip; negative when that
// clip is not sounding (never started, or stopped since).
float SoundingVolume(const std::vector<BackendCall>& calls, const std::string& clip);

}  // namespace Testing
