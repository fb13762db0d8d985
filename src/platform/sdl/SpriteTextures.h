#pragma once
// Textures of sprites for one SDL renderer, kept in each sprite's backendData. A PNG sprite
// has one texture of its own size. An SVG sprite is rasterised at the size it is drawn on
// screen, so it stays sharp at any canvas scale; a few sizes are kept per sprite, and when many
// new sizes are asked for in one frame (a sprite being scaled by a tween) a kept size is drawn
// scaled instead of rasterising again: the smallest one that covers the asked size, else the
// largest, and never one under half the asked size on a side (that would show as a blur). A
// sprite shown at more sizes at once than are kept draws the others from a kept size, so a
// still scene stops rasterising.
//
// With the software renderer each texture's pixels are kept beside it too (as much memory
// again), for the ready-made renditions of SoftwareCopies.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SoftwareCopies.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

class Sprite;

class SpriteTextures {
public:
    // New SVG rasterisations allowed per frame before kept sizes are reused.
    static constexpr int kRasterisationsPerFrame = 8;
    // Sizes kept per SVG sprite.
    static constexpr std::size_t kSizesPerSprite = 8;
    // Largest rasterisation, per axis, in pixels.
    static constexpr int kMaxSide = 4096;

    // keepPixels: keep each texture's pixels for software renditions.
    explicit SpriteTextures(SDL_Renderer* renderer, bool keepPixels = false);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // A texture for the sprite drawn at width x height screen pixels, or none when its file
    // cannot be read (logged once per sprite).
    // source: the texture's pixels when they are kept, else left empty.
    SDL_Texture* Get(Sprite& sprite, int width, int height, SourcePixels* source = nullptr);
    void EndFrame();
    // SVG rasterisations done so far (for tests and statistics).
    long long Rasterisations() const { return m_rasterisations; }
    // Bytes of every texture kept (four a pixel), for the diagnostics overlay.
    std::size_t TextureBytes() const;

    struct Entry;

private:
    Entry& EntryOf(Sprite& sprite);
    SDL_Renderer* m_renderer;
    bool m_keepPixels;
    std::vector<std::weak_ptr<Entry>> m_entries;
    long long m_frame = 0;
    int m_rasterisedThisFrame = 0;
    long long m_rasterisations = 0;
};

}  // namespace Platform
