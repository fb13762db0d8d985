/*
 * Works out how long WAV and OGG Vorbis files last, and keeps each player's clock against that
 * length. NullAudioBackend stores the measured duration in the clip, and AudioPlayer::Update later
 * compares it with the frame time added up. Players pass their starts, stops and volume changes to
 * the current World's backend under their own id. Without a World the calls are skipped, but the
 * clock still runs.
 */
#include "platform/Audio.h"

#include <cstdint>
#include <cstring>
#include "platform/Log.h"
#include "platform/WholeFile.h"
#include "platform/World.h"

namespace Platform {

namespace {

// Joined byte by byte, so neither alignment nor the host's byte order matters: 44 AC 00 00 gives
// 0xAC44, 44100. The caller checks that four bytes are there.
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// claimed: set to the byte count the data chunk claims when it claims more than the file holds.
float WavDuration(const std::string& data, std::uint64_t& claimed) {
    const auto* b = reinterpret_cast<const unsigned char*>(data.data());
    if (data.size() < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return -1.f;
    // Chunk offsets in 64 bits: a chunk size near 4 GiB must step past the end of the file, not
    // wrap around to where it started.
    const std::uint64_t end = data.size();
    std::uint64_t at = 12;
    std::uint32_t byteRate = 0;
    while (at + 8 <= end) {
        const std::uint32_t size = Le32(b + at + 4);
        // The byte rate sits 8 bytes into the chunk's body, so 12 bytes of body must be both
        // claimed and present.
        if (std::memcmp(b + at, "fmt ", 4) == 0 && size >= 12 && at + 8 + 12 <= end) byteRate = Le32(b + at + 8 + 8);
        if (std::memcmp(b + at, "data", 4) == 0) {
            // Sound data ahead of a usable format chunk has no rate to divide by.
            if (byteRate == 0) return -1.f;
            const std::uint64_t avail = end - (at + 8);
            // A cut-off file counts for what it holds: at 176400 bytes a second, a claim of 352800
            // with 176400 present gives 1 second.
            const std::uint64_t bytes = size < avail ? size : avail;
            if (size > avail) claimed = size;
            return static_cast<float>(static_cast<double>(bytes) / byteRate);
        }
        // Chunk bodies are padded to an even length, so a size of 5 steps 8 + 5 + 1 = 14 bytes.
        at += 8 + static_cast<std::uint64_t>(size) + (size & 1u);
    }
    return -1.f;
}

float OggDuration(const std::string& data) {
    const auto* b = reinterpret_cast<const unsigned char*>(data.data());
    if (data.size() < 64 || std::memcmp(b, "OggS", 4) != 0) return -1.f;
    const auto id = data.find("\x01vorbis");
    if (id == std::string::npos || id + 16 > data.size()) return -1.f;
    const std::uint32_t rate = Le32(b + id + 12);
    if (rate == 0) return -1.f;
    // The last page's granule position is the sample count at its end: 132300 at a rate of 44100
    // is 3 seconds.
    const auto last = data.rfind("OggS");
    if (last == std::string::npos || last + 14 > data.size()) return -1.f;
    std::uint64_t granule = 0;
    for (std::size_t i = 8; i-- > 0;) granule = granule << 8 | b[last + 6 + i];
    return static_cast<float>(static_cast<double>(granule) / rate);
}

}  // namespace

float ReadClipDuration(const std::string& filePath) {
    const WholeFile file = ReadWholeFile(filePath);
    if (!file.Ok()) return -1.f;
    const std::string& data = file.bytes;
    std::uint64_t claimed = 0;
    const float wav = WavDuration(data, claimed);
    if (wav >= 0.f && claimed > 0)
        Log::Error(filePath + ": its sound data claims " + std::to_string(claimed) +
                   " bytes, more than the file holds; it plays for what is there");
    return wav >= 0.f ? wav : OggDuration(data);
}

bool NullAudioBackend::LoadClip(AudioClip& clip) {
    const float d = ReadClipDuration(clip.filePath);
    if (d < 0.f) return false;
    clip.duration = d;
    return true;
}

namespace {
int g_nextPlayerId = 0;
IAudioBackend* Backend() {
    World* w = World::Current();
    return w ? &w->Audio() : nullptr;
}
}  // namespace

AudioPlayer::~AudioPlayer() {
    if (m_playing)
        if (auto* b = Backend()) b->Stop(m_id);
}

int AudioPlayer::Id() {
    // Counting starts at 1, because 0 marks a player that has no id yet.
    if (m_id == 0) m_id = ++g_nextPlayerId;
    return m_id;
}

void AudioPlayer::Play() {
    if (!clip) return;
    m_playing = true;
    // Playing again while already playing restarts the clock.
    m_time = 0.f;
    if (auto* b = Backend()) b->Play(Id(), *clip, volume, loop);
}

void AudioPlayer::Stop() {
    // Makes a repeated stop harmless: after OnDestroy the destructor sends no second one.
    if (!m_playing) return;
    m_playing = false;
    m_time = 0.f;
    if (auto* b = Backend()) b->Stop(Id());
}

void AudioPlayer::SetVolume(float v) {
    volume = v;
    if (m_playing)
        if (auto* b = Backend()) b->SetVolume(Id(), v);
}

void AudioPlayer::Update(float dt) {
    if (!m_playing || !clip) return;
    m_time += dt;
    if (m_time >= clip->duration) {
        // Subtracting whole lengths keeps the overshoot: 5 seconds into a 2 second loop becomes 1.
        // A clip of length 0 must take the other branch, or the subtraction would never end.
        if (loop && clip->duration > 0.f) {
            while (m_time >= clip->duration) m_time -= clip->duration;
        } else {
            m_playing = false;
            m_time = 0.f;
            if (auto* b = Backend()) b->Stop(Id());
        }
    }
}

void AudioPlayer::OnDestroy() { Stop(); }

void AudioPlayer::VisitFields(FieldVisitor& v) {
    v("clip", clip, "the sound it plays");
    v("volume", volume, "loudness, 0..1");
    v("loop", loop, "starts again at the end");
}

}  // namespace Platform
