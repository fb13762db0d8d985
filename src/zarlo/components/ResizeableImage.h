#pragma once
// Enlarges a small object's touch area so that little things stay easy to grab: the
// touch-catching image takes the visible image's size with each side raised to at least
// Constants::TapAreaThreshold (50 canvas units).
// Reference fields need the complete types wherever the field list is visited.
#include "platform/Fields.h"
#include "platform/Graphic.h"

namespace Brisolen::Zarlo {

struct ResizeableImage {
    Platform::Image* m_reference = nullptr;
    Platform::Image* m_target = nullptr;

    // Nothing when either image is missing.
    void Resize() const;

    template <class V>
    void Fields(V& v) {
        v("m_reference", m_reference, "the visible image whose size counts");
        v("m_target", m_target, "the touch-catching image to resize");
    }
};

}  // namespace Brisolen::Zarlo
