/*
 * Reads clip lengths without playing anything, and works out from a list of recorded calls how
 * loud a clip is now by following the player that last started it.
 */
#include "support/RecordingAudio.h"

namespace Testing {

bool RecordingAudioBackend::LoadClip(Platform::AudioClip& clip) {
    const float d = Platform::ReadClipDuration(clip.filePath);
    if (d < 0.f) return false;
    clip.duration = d;
    return true;
}

// Play "a" on player 1 at 0.5, then SetVolume 0.8 on player 1, gives 0.8; a later Play of "b" on
// player 1 gives -1.
float SoundingVolume(const std::vector<BackendCall>& calls, const std::string& clip) {
    // Zero means no player is followed, so real player ids must not be 0.
    int player = 0;
    float volume = -1.f;
    for (const BackendCall& c : calls) {
        if (c.kind == BackendCall::Play && c.clip == clip) {
            player = c.playerId;
            volume = c.volume;
        } else if (c.playerId != player || player == 0) {
            continue;
        } else if (c.kind == BackendCall::Play || c.kind == BackendCall::Stop) {
            volume = -1.f;  // the player went on to another clip, or stopped
            player = 0;
        } else if (c.kind == BackendCall::SetVolume) {
            volume = c.volume;
        }
    }
    return volume;
}

}  // namespace Testing
