/*
 * Builds the name-to-clip table from a resource folder and answers lookups in it, with null for a
 * name it lacks.
 */
#include "audio/ClipTable.h"

#include "platform/DesignerError.h"
#include "platform/Resources.h"

namespace Brisolen::Audio {

ClipTable LoadClipTable(const std::string& folder, const Platform::Component& owner) {
    ClipTable clips;
    for (Platform::AudioClip* clip : Platform::Resources::Get().LoadAllAudioClips(folder))
        clips.emplace(clip->name, clip);
    // An empty table is reported but still returned, so later lookups simply find nothing.
    if (clips.empty())
        Platform::ReportDesignerError(owner, "m_path", "no sound clips under \"" + folder + "\"",
                                      "name a folder of the content that holds .wav files, such as \"sounds\"");
    return clips;
}

Platform::AudioClip* FindClip(const ClipTable& clips, const std::string& name) {
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

}  // namespace Brisolen::Audio
