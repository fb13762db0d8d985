#pragma once
// A picture's placement: sprite name, anchored position, rect size and rotation.
#include <string>

#include "platform/Math.h"

namespace Brisolen {

struct ImageData {
    std::string m_spriteName;
    Platform::Vector2 m_pos;
    Platform::Vector2 m_size;
    float m_rotation = 0.f;

    ImageData() = default;
    ImageData(std::string spriteName, Platform::Vector2 pos, Platform::Vector2 size, float rot)
        : m_spriteName(std::move(spriteName)), m_pos(pos), m_size(size), m_rotation(rot) {}
    // other's placement under a new sprite name.
    ImageData(std::string spriteName, const ImageData& other)
        : ImageData(std::move(spriteName), other.m_pos, other.m_size, other.m_rotation) {}

    template <class V>
    void Fields(V& v) {
        v("m_spriteName", m_spriteName, "the sprite's resource path");
        v("m_pos", m_pos, "anchored position");
        v("m_size", m_size, "rect size");
        v("m_rotation", m_rotation, "degrees about the depth axis");
    }
};

}  // namespace Brisolen
