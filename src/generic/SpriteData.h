/*
 * Keeps the picture as a raw pointer that it never frees; Fields passes both members to a visitor
 * under their own names.
 */
#pragma once
// An id paired with a picture.
#include <string>

#include "platform/Sprite.h"

namespace Brisolen {

struct SpriteData {
    std::string m_id;
    Platform::Sprite* m_sprite = nullptr;

    SpriteData() = default;
    SpriteData(std::string id, Platform::Sprite* sprite) : m_id(std::move(id)), m_sprite(sprite) {}

    template <class V>
    void Fields(V& v) {
        v("m_id", m_id, "the picture's id");
        v("m_sprite", m_sprite, "the picture");
    }
};

}  // namespace Brisolen
