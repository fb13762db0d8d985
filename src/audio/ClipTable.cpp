#include "audio/ClipTable.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace Brisolen::Audio {

ClipTable LoadClipTable(const std::string& folder, const std::string& ownerPath) {
    ClipTable clips;
    for (Platform::AudioClip* clip : Platform::Resources::Get().LoadAllAudioClips(folder)) clips.emplace(clip->name, clip);
    if (clips.empty()) Platform::Log::Error(ownerPath + ": no sound clips under \"" + folder + "\"");
    return clips;
}

Platform::AudioClip* FindClip(const ClipTable& clips, const std::string& name) {
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

}  // namespace Brisolen::Audio
