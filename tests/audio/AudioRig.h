#pragma once
// A running audio system for tests: an engine root whose one system template is an audio
// system built in code (a pool of sound players under an SfxManager, and a BgmManager with its
// own music player), silent WAV clips of chosen lengths under "sounds", and an audio backend
// that records what the players asked of it.
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/BgmManager.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "platform/Audio.h"
#include "support/RecordingAudio.h"
#include "support/TestWorld.h"

namespace AudioTesting {

using Testing::BackendCall;
using Testing::RecordingAudioBackend;

// A silent mono WAV of the given length (8000 bytes a second).
std::string SilentWav(float seconds);

struct ClipSpec {
    std::string name;
    float seconds;
};

struct RigOptions {
    int poolSize = 3;
    std::vector<ClipSpec> clips = {{"tap", 0.25f}, {"loop", 0.5f}, {"long", 2.f}, {"menu", 1.f}, {"game", 1.f}};
    std::vector<Brisolen::Audio::BgmLevelsData> bgms;  // the music table
};

class AudioRig {
public:
    explicit AudioRig(RigOptions options = {});

    std::vector<BackendCall> calls;  // outlives the world, whose players stop on destruction
    Testing::TestWorld tw;
    Brisolen::Core::BrisEngine* engine = nullptr;
    Brisolen::Audio::AudioSystem* system = nullptr;
    Brisolen::Audio::SfxManager* sfx = nullptr;
    Brisolen::Audio::BgmManager* bgm = nullptr;
    std::vector<Brisolen::Audio::CSound*> pool;
    Brisolen::Audio::CSound* music = nullptr;

    void Step(int frames = 1) { tw.Step(frames); }
    void StepSeconds(float seconds) { tw.StepSeconds(seconds); }
    // Number of frames that make up `seconds`.
    int Frames(float seconds) const;

    // Clip names the backend was asked to play, in order.
    std::vector<std::string> Played() const;
    int PlayCount(const std::string& clip) const;
    // Pool players holding the clip.
    int Holding(const std::string& clip) const;
    static bool IsFree(const Brisolen::Audio::CSound* s) { return !s->Owner()->Active(); }
};

}  // namespace AudioTesting
