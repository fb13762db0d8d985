#pragma once
// Sound clips by their own name, loaded once from a resource folder.
#include <string>
#include <unordered_map>

#include "platform/Audio.h"
#include "platform/Component.h"

namespace Brisolen::Audio {

using ClipTable = std::unordered_map<std::string, Platform::AudioClip*>;

// Every clip directly under `folder` (e.g. "sounds"), by clip name; where two files share a name
// the first in name order is kept. Reports a designer error of `owner` (its m_path) when the
// folder holds none.
ClipTable LoadClipTable(const std::string& folder, const Platform::Component& owner);

// The clip of that name, or none.
Platform::AudioClip* FindClip(const ClipTable& clips, const std::string& name);

}  // namespace Brisolen::Audio
