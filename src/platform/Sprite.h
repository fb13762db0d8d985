#pragma once
// A sprite resource: an SVG or PNG file with its natural size.
#include <memory>
#include <string>

#include "platform/Math.h"

namespace Platform {

class Sprite {
public:
    std::string name;      // file name without folder and extension
    std::string path;      // resource path as given to Resources ("sprites/kitchen/cup")
    std::string filePath;  // the file on disk
    bool isSvg = false;
    Vector2 size{0.f, 0.f};  // natural size in pixels (for SVG, its width and height attributes)
    Vector2 pivot{0.5f, 0.5f};
    // Renderer-owned cache (textures); opaque to everything else.
    std::shared_ptr<void> backendData;
};

}  // namespace Platform
