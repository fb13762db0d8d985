#include "platform/sdl/SoftwareCopies.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

namespace Platform {

std::uint64_t SoftwareCopies::NewSourceId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::size_t SoftwareCopies::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.id * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.width)) << 32 | static_cast<std::uint32_t>(k.height)) +
         0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= k.tint + 0x9E3779B9u + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

SoftwareCopies::SoftwareCopies(SDL_Renderer* renderer, std::size_t byteBudget) : m_renderer(renderer), m_budget(byteBudget) {}

SoftwareCopies::~SoftwareCopies() {
    for (auto& e : m_lru)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

namespace {

std::uint32_t PackTint(const std::uint8_t tint[4]) {
    return static_cast<std::uint32_t>(tint[0]) << 24 | static_cast<std::uint32_t>(tint[1]) << 16 |
           static_cast<std::uint32_t>(tint[2]) << 8 | tint[3];
}

SDL_Texture* TextureOf(SDL_Renderer* r, SDL_Surface* s, int scaleMode, SDL_BlendMode blend) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureScaleMode(t, static_cast<SDL_ScaleMode>(scaleMode));
    }
    return t;
}

}  // namespace

SDL_Texture* SoftwareCopies::Get(const SourcePixels& source, int width, int height, const std::uint8_t tint[4], int scaleMode) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Past a quarter of the budget one rendition would push out too many others.
    if (bytes > m_budget / 4) return nullptr;
    const Key key{source.id, width, height, PackTint(tint), scaleMode};
    auto it = m_map.find(key);
    if (it == m_map.end()) {
        m_lru.push_front(Entry{key});
        m_map.emplace(key, m_lru.begin());
        m_bytes += kNoteBytes;
        Evict();
        return nullptr;
    }
    Entry& e = *it->second;
    if (it->second != m_lru.begin()) m_lru.splice(m_lru.begin(), m_lru, it->second);
    if (e.texture || e.failed) return e.texture;
    SDL_Surface* flat = Flat(source, width, height, tint);
    if (flat) {
        e.texture = TextureOf(m_renderer, flat, scaleMode, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(flat);
    }
    if (!e.texture) {
        e.failed = true;
        return nullptr;
    }
    m_bytes += bytes;
    e.bytes += bytes;
    Evict();
    return e.texture;
}

void SoftwareCopies::Evict() {
    // The newest entry (at the front) always stays.
    while (m_bytes > m_budget && m_lru.size() > 1) {
        Entry& old = m_lru.back();
        if (old.texture) SDL_DestroyTexture(old.texture);
        m_bytes -= old.bytes;
        m_map.erase(old.key);
        m_lru.pop_back();
    }
}

SDL_Surface* SoftwareCopies::Flat(const SourcePixels& source, int width, int height, const std::uint8_t tint[4]) {
    SDL_Surface* src = source.surface;
    const SDL_PixelFormat* f = src->format;
    // Four 8-bit channels, as every sprite and text surface has.
    if (f->BytesPerPixel != 4 || SDL_ISPIXELFORMAT_INDEXED(f->format) || f->Amask == 0 || SDL_MUSTLOCK(src)) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, f->format);
    if (!out) return nullptr;
    bool ok = true;
    if (width == src->w && height == src->h) {
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch,
                        static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch, static_cast<std::size_t>(width) * 4);
    } else {
        // The very stretch SDL's linear scaling does into its intermediate surface.
        ok = SDL_SoftStretchLinear(src, nullptr, out, nullptr) == 0;
    }
    if (ok && (tint[0] & tint[1] & tint[2] & tint[3]) != 255) {
        // Each channel times the tint over 255, truncated, as SDL's modulation does.
        const std::uint32_t mod[4] = {tint[0], tint[1], tint[2], tint[3]};
        const std::uint8_t shifts[4] = {f->Rshift, f->Gshift, f->Bshift, f->Ashift};
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = row[x];
                std::uint32_t q = 0;
                for (int c = 0; c < 4; ++c) q |= (((p >> shifts[c]) & 0xffu) * mod[c] / 255u) << shifts[c];
                row[x] = q;
            }
        }
    }
    if (!ok) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

}  // namespace Platform
