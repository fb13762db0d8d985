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
// With the software renderer each texture's own pixels are handed out for the ready-made
// renditions of SoftwareCopies (kept once, in the texture).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SoftwareCopies.h"

struct SDL_Renderer;
struct SDL_Surface;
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
    // Texture bytes kept. Beyond it the sizes drawn least recently are dropped (made again
    // from their file when drawn again), before a new one is made and at the end of a frame;
    // what this frame drew is always kept, so a room needing more (two full-screen layers at
    // 2340 x 1080 are 19 MiB) keeps what it shows and drops what it hides.
    static constexpr std::size_t kByteBudget = std::size_t{16} << 20;

    // keepPixels: hand out each texture's pixels for software renditions. format: the pixel
    // format textures are made in (the screen's, so a draw copies rather than converts; 0:
    // the decoded picture's own).
    explicit SpriteTextures(SDL_Renderer* renderer, bool keepPixels = false, std::uint32_t format = 0,
                            std::size_t byteBudget = kByteBudget);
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
    std::size_t TextureBytes() const { return m_bytes; }
    // Sizes dropped for the budget so far (for tests and statistics).
    long long Evictions() const { return m_evictions; }

    struct Entry;

private:
    Entry& EntryOf(Sprite& sprite);
    // A texture of a decoded picture (taken), in the textures' format; its pixels when kept.
    // Drops sizes for the budget, before one is made too.
    SDL_Texture* Make(Entry& e, SDL_Surface* decoded, SourcePixels& pixels);
    // Drops the least recently drawn sizes until incoming more bytes fit, but none drawn this
    // frame and none of busy.
    void Evict(std::size_t incoming, const Entry* busy);
    SDL_Renderer* m_renderer;
    bool m_keepPixels;
    std::uint32_t m_format;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    long long m_evictions = 0;
    std::vector<std::weak_ptr<Entry>> m_entries;
    long long m_frame = 0;
    int m_rasterisedThisFrame = 0;
    long long m_rasterisations = 0;
};

}  // namespace Platform
