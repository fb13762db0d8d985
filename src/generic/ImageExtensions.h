#pragma once
// Image-element helpers: placement records, sizes from the sprite, tint.
#include <string>

#include "generic/FloatArray.h"
#include "generic/ImageData.h"
#include "platform/Graphic.h"

namespace Brisolen {

class ImageExtensions {
public:
    // Sets the sprite, then on the element rect in this order: rotation, size, position.
    static void SetImageData(Platform::Image* image, Platform::Sprite* sprite, const ::Brisolen::ImageData& data);
    // (SpriteName, anchored position, size rounded to two decimals, Rotation).
    static ::Brisolen::ImageData ImageData(const Platform::Image* image);
    // The sprite's name, or "" without a sprite.
    static std::string SpriteName(const Platform::Image* image);
    // The sprite's natural size, then ElementRectExtensions::SetMaxSize(maxSize).
    static void SetMaxSize(Platform::Image* image, float maxSize);
    // The sprite's natural size, then the width halved, then the height halved.
    static void SetHalfNativeSize(Platform::Image* image);
    // Components 0..3 (r, g, b, a) from the array; missing ones unchanged.
    static void SetColor(Platform::Image* image, const FloatArray& rgba);
    static void SetColor(Platform::Image* image, const Platform::Color& color);
    static void SetAlpha(Platform::Image* image, float alpha);
    static float Alpha(const Platform::Image* image);
    // Anchored position of the image's element rect.
    static void SetPos(Platform::Image* image, Platform::Vector2 pos);
    // Re-parents the image's element rect, keeping its world placement.
    static void SetParent(Platform::Image* image, Platform::ElementRect* parent);
};

}  // namespace Brisolen
