#pragma once
// Sound through SDL_mixer: clips decoded into memory (WAV, OGG), each playing player mirrored on
// a mixer channel. Playing time stays with AudioPlayer's frame clock; a player whose channel
// could not be had simply plays silently.
#include <map>
#include <memory>

#include "platform/Audio.h"

namespace Platform {

class SdlAudioBackend final : public IAudioBackend {
public:
    // Mixer channels; more players than these at once play silently.
    static constexpr int kChannels = 32;

    // Opens the audio device; none (and the error logged) when it cannot be opened.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    bool LoadClip(AudioClip& clip) override;
    void Play(int playerId, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int playerId) override;
    void SetVolume(int playerId, float volume) override;
    void SetPaused(bool paused) override;

    // The channel mirroring a player, or -1.
    int ChannelOf(int playerId) const;
    // Whether the mixer is sounding the player's channel.
    bool IsChannelPlaying(int playerId) const;
    // Whether the mixer holds the player's channel paused.
    bool IsChannelPaused(int playerId) const;
    // Mixer channels sounding now.
    static int PlayingChannels();

private:
    SdlAudioBackend(int frequency, int channels, int bytesPerSample);
    int m_frequency, m_outputChannels, m_bytesPerSample;
    std::map<int, int> m_channelOfPlayer;
    std::map<int, int> m_playerOnChannel;
    bool m_paused = false;
};

}  // namespace Platform
