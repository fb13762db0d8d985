#pragma once
// The fade a sound player is in. The numbers are stored in scene data and must not change.
#include "platform/Fields.h"

namespace Brisolen::Audio {

enum class AudioFadeType { IN = 0, OUT = 1, NONE = 2 };

inline const Platform::EnumInfo& EnumInfoOf(AudioFadeType) {
    static const Platform::EnumInfo info{"AudioFadeType", {{"IN", 0}, {"OUT", 1}, {"NONE", 2}}};
    return info;
}

}  // namespace Brisolen::Audio
