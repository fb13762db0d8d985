/*
 * Gives a test world a working sound system whose backend only writes down the names of clips it
 * is asked to play. RoomSounds installs that backend, writes short silent WAV files for the wanted
 * clips and registers an AudioSystem template with a pool of players.
 */
#include "support/RoomSounds.h"

#include <cmath>
#include <cstdint>

#include "audio/AudioSystem.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "platform/Audio.h"
#include "platform/Resources.h"

namespace Testing {

namespace {

class RecordingBackend final : public Platform::IAudioBackend {
public:
    explicit RecordingBackend(std::shared_ptr<std::vector<std::string>> played) : m_played(std::move(played)) {}
    bool LoadClip(Platform::AudioClip& clip) override {
        // The duration is read from the real file and a negative one fails the load, so the WAV
        // header written below has to be valid.
        const float d = Platform::ReadClipDuration(clip.filePath);
        if (d < 0.f) return false;
        clip.duration = d;
        return true;
    }
    void Play(int, const Platform::AudioClip& clip, float, bool) override { m_played->push_back(clip.name); }
    void Stop(int) override {}
    void SetVolume(int, float) override {}

private:
    std::shared_ptr<std::vector<std::string>> m_played;
};

}  // namespace

std::string SilentWavClip(float seconds) {
    const std::uint32_t rate = 8000;
    // One byte a sample at 8000 a second: 0.1 s gives 800 bytes, and the RIFF size below becomes
    // 836.
    const auto bytes = static_cast<std::uint32_t>(std::lround(seconds * rate));
    std::string w;
    // WAV numbers are stored lowest byte first, whatever the host's own order.
    auto put32 = [&w](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>(v >> (8 * i) & 0xff));
    };
    auto put16 = [&w](std::uint16_t v) {
        w.push_back(static_cast<char>(v & 0xff));
        w.push_back(static_cast<char>(v >> 8));
    };
    w += "RIFF";
    put32(36 + bytes);
    w += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate);
    put16(1);
    put16(8);
    w += "data";
    put32(bytes);
    // Samples of 8 bits are unsigned, so silence is the midpoint 0x80, not zero.
    w.append(bytes, static_cast<char>(0x80));
    return w;
}

RoomSounds::RoomSounds(TestWorld& world, const std::vector<std::string>& clips, int poolSize)
    : m_played(std::make_shared<std::vector<std::string>>()) {
    // The list is shared with the backend, so it lives as long as either side needs it.
    world.World().SetAudioBackend(std::make_unique<RecordingBackend>(m_played));
    for (const std::string& c : clips) world.WriteContent("sounds/" + c + ".wav", SilentWavClip(0.1f));
    auto root = std::make_unique<Platform::SceneObject>("AudioSystem");
    root->AddComponent<Brisolen::Audio::AudioSystem>();
    auto* sfx = root->AddComponent<Brisolen::Audio::SfxManager>();
    sfx->m_path = "sounds";
    for (int i = 0; i < poolSize; ++i) {
        Platform::SceneObject* o = root->AddChild(std::make_unique<Platform::SceneObject>("Sound" + std::to_string(i)));
        auto* player = o->AddComponent<Platform::AudioPlayer>();
        auto* sound = o->AddComponent<Brisolen::Audio::CSound>();
        // Each pool entry pairs a CSound with the player on its own object, and poolSize sets how
        // many there are.
        sound->m_audioSource = player;
        sfx->m_sources.push_back(sound);
    }
    m_template = world.World().GetResources().Templates().Add(std::move(root));
}

}  // namespace Testing
