#pragma once
// Where an object started in its room: its anchored position, its rotation, the element it
// hangs under and its parent object. Taken at room initialisation (before the saved state is
// applied) by the components that put an object back where it began.
#include "platform/Math.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::Zarlo {

class ZrlObject;

struct OriginState {
    Platform::Vector2 m_originPos{0.f, 0.f};
    float m_originRotation = 0.f;  // world rotation, whole degrees
    ZrlObject* m_originParent = nullptr;
    Platform::ElementRect* m_originTrasformParent = nullptr;

    void Capture(const ZrlObject& obj);
    // Under the recorded element (keeping its place on screen), at pos, with the recorded
    // rotation and parent object; the record forgets any area it was stuck onto.
    void Restore(ZrlObject& obj, Platform::Vector2 pos) const;
};

}  // namespace Brisolen::Zarlo
