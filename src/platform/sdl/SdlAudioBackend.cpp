#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/sdl/SdlInit.h"

namespace Platform {

namespace {
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (!InitSdlAudio()) return nullptr;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("audio device could not be opened: ") + Mix_GetError());
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(freq, channels, SDL_AUDIO_BITSIZE(format) / 8));
}

SdlAudioBackend::SdlAudioBackend(int frequency, int channels, int bytesPerSample)
    : m_frequency(frequency), m_outputChannels(channels), m_bytesPerSample(bytesPerSample) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Decoded clips may outlive the mixer; freeing a chunk after this is safe.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
}

bool SdlAudioBackend::LoadClip(AudioClip& clip) {
    Mix_Chunk* chunk = Mix_LoadWAV(clip.filePath.c_str());
    if (!chunk) return false;
    // The mixer keeps the buffer its conversion worked in, many times the sound's size (a
    // mono 22 kHz clip's is 16 times the file): give the rest back. The chunk frees its buffer
    // with SDL_free, which matches SDL_realloc.
    if (chunk->allocated && chunk->abuf && chunk->alen > 0)
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = fitted;
    const double bytesPerSecond = static_cast<double>(m_frequency) * m_outputChannels * m_bytesPerSample;
    clip.duration = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.f;
    clip.backendData = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return true;
}

void SdlAudioBackend::Play(int playerId, const AudioClip& clip, float volume, bool loop) {
    Stop(playerId);
    auto* chunk = static_cast<Mix_Chunk*>(clip.backendData.get());
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;
    // The channel may have been left by a player whose sound ended by itself.
    if (auto it = m_playerOnChannel.find(channel); it != m_playerOnChannel.end()) m_channelOfPlayer.erase(it->second);
    Mix_Volume(channel, MixVolume(volume));
    if (m_paused) Mix_Pause(channel);  // waits for the resume, like the others
    m_channelOfPlayer[playerId] = channel;
    m_playerOnChannel[channel] = playerId;
}

void SdlAudioBackend::Stop(int playerId) {
    auto it = m_channelOfPlayer.find(playerId);
    if (it == m_channelOfPlayer.end()) return;
    Mix_HaltChannel(it->second);
    m_playerOnChannel.erase(it->second);
    m_channelOfPlayer.erase(it);
}

void SdlAudioBackend::SetVolume(int playerId, float volume) {
    if (auto it = m_channelOfPlayer.find(playerId); it != m_channelOfPlayer.end())
        Mix_Volume(it->second, MixVolume(volume));
}

void SdlAudioBackend::SetPaused(bool paused) {
    m_paused = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

int SdlAudioBackend::ChannelOf(int playerId) const {
    auto it = m_channelOfPlayer.find(playerId);
    return it == m_channelOfPlayer.end() ? -1 : it->second;
}

bool SdlAudioBackend::IsChannelPlaying(int playerId) const {
    const int ch = ChannelOf(playerId);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

bool SdlAudioBackend::IsChannelPaused(int playerId) const {
    const int ch = ChannelOf(playerId);
    return ch >= 0 && Mix_Paused(ch) != 0;
}

int SdlAudioBackend::PlayingChannels() { return Mix_Playing(-1); }

}  // namespace Platform
