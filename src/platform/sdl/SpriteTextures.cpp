#include "platform/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/WholeFile.h"
#include "platform/sdl/ImageCodec.h"

namespace Platform {

struct SpriteTextures::Entry {
    struct Sized {
        int width, height;
        SDL_Texture* texture;
        long long lastUsed;
        SourcePixels pixels;  // with the software renderer: the texture's own
        std::size_t Bytes() const { return 4u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    };
    SpriteTextures* owner = nullptr;
    bool failed = false;
    std::string svg;  // the SVG file's text, read once
    std::vector<Sized> sizes;

    void Add(const Sized& s) {
        sizes.push_back(s);
        if (owner) owner->m_bytes += s.Bytes();
    }
    void Free(std::size_t i) {
        Sized& s = sizes[i];
        SDL_DestroyTexture(s.texture);
        if (s.pixels.surface) SDL_FreeSurface(s.pixels.surface);  // after the texture whose pixels it borrowed
        if (owner) owner->m_bytes -= s.Bytes();
        sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void Release() {
        while (!sizes.empty()) Free(sizes.size() - 1);
    }
    ~Entry() { Release(); }
};

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, bool keepPixels, std::uint32_t format, std::size_t byteBudget)
    : m_renderer(renderer), m_keepPixels(keepPixels), m_format(format), m_budget(byteBudget) {}

SDL_Texture* SpriteTextures::Make(Entry& e, SDL_Surface* decoded, SourcePixels& pixels) {
    // Room first: a screen-size change otherwise holds every full-screen layer at two sizes.
    if (decoded) {
        const std::size_t bytes = 4u * static_cast<std::size_t>(decoded->w) * static_cast<std::size_t>(decoded->h);
        if (m_bytes + bytes > m_budget) Evict(bytes, &e);
    }
    SDL_Texture* t = SoftwareCopies::MakeTexture(m_renderer, decoded, m_format, m_keepPixels ? &pixels : nullptr);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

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
            const WholeFile file = ReadWholeFile(sprite.filePath);
            // Refused before decoding: a small file may claim gigabytes of pixels.
            std::string why = file.Ok() ? "" : file.error;
            SDL_Surface* decoded = file.Ok() ? DecodeRasterSurface(file.bytes, kMaxSide, why) : nullptr;
            SourcePixels pixels;
            SDL_Texture* t = Make(e, decoded, pixels);
            if (!t) {
                e.failed = true;
                Log::Error("sprite could not be read: " + sprite.filePath + " (" + (decoded ? SDL_GetError() : why) +
                           ")");
                return nullptr;
            }
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            e.Add({w, h, t, m_frame, pixels});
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
    const bool allInUse =
        e.sizes.size() >= kSizesPerSprite &&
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
    if (e.svg.empty()) { e.svg = ReadWholeFile(sprite.filePath).bytes; }
    SDL_RWops* rw = SDL_RWFromConstMem(e.svg.data(), static_cast<int>(e.svg.size()));
    SourcePixels pixels;
    SDL_Texture* t = rw ? Make(e, IMG_LoadSizedSVG_RW(rw, width, height), pixels) : nullptr;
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
        auto oldest =
            std::min_element(e.sizes.begin(), e.sizes.end(),
                             [](const Entry::Sized& a, const Entry::Sized& b) { return a.lastUsed < b.lastUsed; });
        e.Free(static_cast<std::size_t>(oldest - e.sizes.begin()));
    }
    e.Add({width, height, t, m_frame, pixels});
    out = pixels;
    return t;
}

void SpriteTextures::Evict(std::size_t incoming, const Entry* busy) {
    // Least recently drawn first: the sprites of rooms left long ago go before those of the
    // room just left. Never a size drawn in this frame, nor one of the entry being served.
    struct Candidate {
        long long lastUsed;
        std::shared_ptr<Entry> entry;
        int width, height;
    };
    std::vector<Candidate> candidates;
    for (const auto& w : m_entries)
        if (auto e = w.lock(); e && e->owner == this && e.get() != busy)
            for (const auto& s : e->sizes)
                if (s.lastUsed < m_frame) candidates.push_back({s.lastUsed, e, s.width, s.height});
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    for (const Candidate& c : candidates) {
        if (m_bytes + incoming <= m_budget) break;
        auto& sizes = c.entry->sizes;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i].width == c.width && sizes[i].height == c.height) {
                c.entry->Free(i);
                ++m_evictions;
                break;
            }
    }
}

void SpriteTextures::EndFrame() {
    if (m_bytes > m_budget) Evict(0, nullptr);
    ++m_frame;
    m_rasterisedThisFrame = 0;
    if (m_entries.size() > 64 && m_frame % 600 == 0)
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](auto& w) { return w.expired(); }),
                        m_entries.end());
}

}  // namespace Platform
