#include "platform/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/sdl/ImageCodec.h"
#include "platform/WholeFile.h"

namespace Platform {

struct SpriteTextures::Entry {
    struct Sized {
        int width, height;
        SDL_Texture* texture;
        long long lastUsed;
        SourcePixels pixels;  // with the software renderer
        void Free() {
            SDL_DestroyTexture(texture);
            if (pixels.surface) SDL_FreeSurface(pixels.surface);
        }
    };
    SpriteTextures* owner = nullptr;
    bool failed = false;
    std::string svg;  // the SVG file's text, read once
    std::vector<Sized> sizes;

    void Release() {
        for (auto& s : sizes) s.Free();
        sizes.clear();
    }
    ~Entry() { Release(); }
};

namespace {

// A texture of the surface; the surface is kept as the texture's pixels when asked (and the
// texture made), else freed.
SDL_Texture* MakeTexture(SDL_Renderer* r, SDL_Surface* s, bool keep, SourcePixels& pixels) {
    pixels = {};
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    if (t && keep)
        pixels = SoftwareCopies::Keep(s);
    else
        SDL_FreeSurface(s);
    return t;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, bool keepPixels) : m_renderer(renderer), m_keepPixels(keepPixels) {}

SpriteTextures::~SpriteTextures() {
    // Textures die with their renderer: release them now, whoever still holds the sprite.
    for (auto& w : m_entries)
        if (auto e = w.lock()) {
            e->Release();
            e->owner = nullptr;
        }
}

SpriteTextures::Entry& SpriteTextures::EntryOf(Sprite& sprite) {
    auto e = std::static_pointer_cast<Entry>(sprite.backendData);
    if (!e || e->owner != this) {
        e = std::make_shared<Entry>();
        e->owner = this;
        sprite.backendData = e;
        m_entries.push_back(e);
    }
    return *e;
}

SDL_Texture* SpriteTextures::Get(Sprite& sprite, int width, int height, SourcePixels* source) {
    SourcePixels none;
    SourcePixels& out = source ? *source : none;
    out = {};
    Entry& e = EntryOf(sprite);
    if (e.failed) return nullptr;
    if (!sprite.isSvg) {
        if (e.sizes.empty()) {
            const std::string bytes = ReadWholeFile(sprite.filePath).bytes;
            // Refused before decoding: a small file may claim gigabytes of pixels.
            int claimedW = 0, claimedH = 0;
            if (ProbeImageSize(bytes, claimedW, claimedH) && (claimedW > kMaxSide || claimedH > kMaxSide)) {
                e.failed = true;
                Log::Error("sprite could not be read: " + sprite.filePath + " (" + std::to_string(claimedW) + " x " +
                           std::to_string(claimedH) + " pixels, more than " + std::to_string(kMaxSide) + " a side)");
                return nullptr;
            }
            SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            SourcePixels pixels;
            SDL_Texture* t = rw ? MakeTexture(m_renderer, IMG_Load_RW(rw, 1), m_keepPixels, pixels) : nullptr;
            if (!t) {
                e.failed = true;
                Log::Error("sprite could not be read: " + sprite.filePath + " (" + (rw ? IMG_GetError() : "no such file") + ")");
                return nullptr;
            }
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            e.sizes.push_back({w, h, t, m_frame, pixels});
        }
        e.sizes.front().lastUsed = m_frame;
        out = e.sizes.front().pixels;
        return e.sizes.front().texture;
    }

    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // The stand-in drawn while this size waits: the smallest kept size that covers it (a
    // picture scaled down looks right), else the largest one.
    Entry::Sized* nearest = nullptr;
    const auto covers = [width, height](const Entry::Sized& s) { return s.width >= width && s.height >= height; };
    const auto area = [](const Entry::Sized& s) { return static_cast<long long>(s.width) * s.height; };
    for (auto& s : e.sizes) {
        if (s.width == width && s.height == height) {
            s.lastUsed = m_frame;
            out = s.pixels;
            return s.texture;
        }
        if (!nearest || (covers(s) && (!covers(*nearest) || area(s) < area(*nearest))) ||
            (!covers(s) && !covers(*nearest) && area(s) > area(*nearest)))
            nearest = &s;
    }
    // Every kept size drawn this frame: the sprite is on screen at more sizes than are kept.
    // Rasterising would evict a size this frame still needs and thrash every frame after.
    const bool allInUse = e.sizes.size() >= kSizesPerSprite &&
                          std::all_of(e.sizes.begin(), e.sizes.end(), [this](const Entry::Sized& s) { return s.lastUsed == m_frame; });
    // Under half the size on a side, a kept size stretched up is a blur of colour rather than
    // the picture (the sprite was last drawn tiny, say in a pop-in): it waits for no cap then,
    // like a sprite with no size kept at all.
    const bool fair = nearest && nearest->width * 2 >= width && nearest->height * 2 >= height;
    if (nearest && ((fair && m_rasterisedThisFrame >= kRasterisationsPerFrame) || allInUse)) {
        nearest->lastUsed = m_frame;
        out = nearest->pixels;
        return nearest->texture;
    }
    if (e.svg.empty()) {
        e.svg = ReadWholeFile(sprite.filePath).bytes;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(e.svg.data(), static_cast<int>(e.svg.size()));
    SourcePixels pixels;
    SDL_Texture* t = rw ? MakeTexture(m_renderer, IMG_LoadSizedSVG_RW(rw, width, height), m_keepPixels, pixels) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!t) {
        if (nearest) {
            out = nearest->pixels;
            return nearest->texture;
        }
        e.failed = true;
        Log::Error("sprite could not be read: " + sprite.filePath + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    ++m_rasterisedThisFrame;
    ++m_rasterisations;
    if (e.sizes.size() >= kSizesPerSprite) {
        auto oldest = std::min_element(e.sizes.begin(), e.sizes.end(),
                                       [](const Entry::Sized& a, const Entry::Sized& b) { return a.lastUsed < b.lastUsed; });
        oldest->Free();
        e.sizes.erase(oldest);
    }
    e.sizes.push_back({width, height, t, m_frame, pixels});
    out = pixels;
    return t;
}

std::size_t SpriteTextures::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& w : m_entries)
        if (const auto e = w.lock(); e && e->owner == this)
            for (const auto& s : e->sizes) bytes += 4u * static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height);
    return bytes;
}

void SpriteTextures::EndFrame() {
    ++m_frame;
    m_rasterisedThisFrame = 0;
    if (m_entries.size() > 64 && m_frame % 600 == 0)
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](auto& w) { return w.expired(); }),
                        m_entries.end());
}

}  // namespace Platform
