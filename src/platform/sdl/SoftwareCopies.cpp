#include "platform/sdl/SoftwareCopies.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

namespace Platform {

std::uint64_t SoftwareCopies::NewSourceId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

SourcePixels SoftwareCopies::Keep(SDL_Surface* surface) { return {surface, NewSourceId(), IsOpaque(surface)}; }

bool SoftwareCopies::IsOpaque(SDL_Surface* s) {
    if (!s || SDL_HasColorKey(s) || SDL_ISPIXELFORMAT_INDEXED(s->format->format) || SDL_MUSTLOCK(s)) return false;
    const SDL_PixelFormat* f = s->format;
    if (f->Amask == 0) return f->BytesPerPixel >= 3;  // no alpha channel at all
    if (f->BytesPerPixel != 4) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
}

SDL_Texture* SoftwareCopies::MakeTexture(SDL_Renderer* r, SDL_Surface* s, std::uint32_t format, SourcePixels* pixels) {
    if (pixels) *pixels = {};
    if (!s) return nullptr;
    if (format == 0) format = s->format->format;
    SDL_Texture* t = nullptr;
    if (!pixels) {
        if (s->format->format != format) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
            SDL_FreeSurface(s);
            s = converted;
        }
        if (s) t = SDL_CreateTextureFromSurface(r, s);
    } else {
        // Converted straight into the texture's own pixels: no third copy, even for a moment.
        t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        void* own = nullptr;
        int pitch = 0;
        SDL_Surface* borrowed = nullptr;
        if (t && SDL_LockTexture(t, nullptr, &own, &pitch) == 0) {
            const bool converted =
                SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, format, own, pitch) == 0;
            SDL_UnlockTexture(t);
            if (converted) borrowed = SDL_CreateRGBSurfaceWithFormatFrom(own, s->w, s->h, 32, pitch, format);
        }
        if (borrowed) {
            *pixels = Keep(borrowed);
        } else if (t) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    }
    if (s) SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

std::size_t SoftwareCopies::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.id * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](std::uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.width)) << 32 | static_cast<std::uint32_t>(k.height));
    mix(static_cast<std::uint64_t>(k.tint) << 32 | k.format);
    mix(k.angle);
    mix(static_cast<std::uint64_t>(k.cx) << 32 | k.cy);
    mix(static_cast<std::uint64_t>(k.turn) << 8 | static_cast<std::uint32_t>(k.scaleMode));
    return static_cast<std::size_t>(h);
}

SoftwareCopies::SoftwareCopies(SDL_Renderer* renderer, std::size_t byteBudget)
    : m_renderer(renderer), m_budget(byteBudget) {}

SoftwareCopies::~SoftwareCopies() {
    for (auto& e : m_lru)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

namespace {

std::uint32_t PackTint(const std::uint8_t tint[4]) {
    return static_cast<std::uint32_t>(tint[0]) << 24 | static_cast<std::uint32_t>(tint[1]) << 16 |
           static_cast<std::uint32_t>(tint[2]) << 8 | tint[3];
}

template <class T, class F>
T Bits(F v) {
    static_assert(sizeof(T) == sizeof(F));
    T out;
    std::memcpy(&out, &v, sizeof out);
    return out;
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

SoftwareCopies::Entry* SoftwareCopies::Find(const Key& key, const SourcePixels& source, const std::uint8_t tint[4],
                                            double angle, float cx, float cy) {
    if (!source || key.width <= 0 || key.height <= 0) return nullptr;
    // Past a quarter of the budget one rendition would push out too many others (a turned
    // one takes up to twice the pixels).
    if (static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4 * (key.turn ? 2 : 1) >
        m_budget / 4)
        return nullptr;
    auto it = m_map.find(key);
    if (it != m_map.end()) {
        Entry& e = *it->second;
        if (it->second != m_lru.begin()) m_lru.splice(m_lru.begin(), m_lru, it->second);
        e.lastUsed = m_frame;
        return e.texture ? &e : nullptr;  // none: could not be made, never tried again
    }
    // Made only when the frame before asked for it too: a key that changes every frame (a
    // fading or spinning sprite, a particle) is only ever noted, and notes older than that
    // are forgotten, so they cost nothing kept.
    const std::size_t estimate = kNoteBytes + static_cast<std::size_t>(key.width) *
                                                  static_cast<std::size_t>(key.height) * 4 * (key.turn ? 2 : 1);
    if (!m_notedBefore.contains(key) || m_madeThisFrame >= kMadePerFrame ||
        (m_bytes + estimate > m_budget && !m_lru.empty() &&
         m_lru.back().lastUsed >= m_frame - 1)) {  // full of what is drawn
        m_notedNow.insert(key);
        return nullptr;
    }
    m_lru.push_front(Entry{key});
    m_lru.front().lastUsed = m_frame;
    m_map.emplace(key, m_lru.begin());
    m_bytes += kNoteBytes;
    Entry& e = m_lru.front();
    ++m_madeThisFrame;  // a failed attempt costs as much
    SDL_Surface* flat = Flat(source, key.width, key.height, tint, key.format);
    if (!flat) return nullptr;
    bool ok = false;
    if (key.turn == 0) {
        e.texture = TextureOf(m_renderer, flat, key.scaleMode, SDL_BLENDMODE_BLEND);
        e.width = key.width;
        e.height = key.height;
        ok = e.texture != nullptr;
    } else {
        ok = MakeTurned(e, flat, angle, cx, cy, key.turn == 2);
    }
    SDL_FreeSurface(flat);
    if (!ok) return nullptr;
    ++m_made;
    if (key.turn) ++m_turned;
    const std::size_t bytes = static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
    m_bytes += bytes;
    e.bytes += bytes;
    Evict();
    return &e;
}

SDL_Texture* SoftwareCopies::Get(const SourcePixels& source, int width, int height, const std::uint8_t tint[4],
                                 int scaleMode, std::uint32_t format) {
    const Entry* e =
        Find(Key{source.id, width, height, PackTint(tint), scaleMode, format}, source, tint, 0.0, 0.f, 0.f);
    return e ? e->texture : nullptr;
}

SoftwareCopies::Turned SoftwareCopies::GetTurned(const SourcePixels& source, int width, int height,
                                                 const std::uint8_t tint[4], int scaleMode, std::uint32_t format,
                                                 double angle, float cx, float cy, bool flip) {
    const Key key{source.id,
                  width,
                  height,
                  PackTint(tint),
                  scaleMode,
                  format,
                  Bits<std::uint64_t>(angle),
                  Bits<std::uint32_t>(cx),
                  Bits<std::uint32_t>(cy),
                  flip ? 2 : 1};
    const Entry* e = Find(key, source, tint, angle, cx, cy);
    if (!e) return {};
    return {e->texture, e->dx, e->dy, e->width, e->height};
}

void SoftwareCopies::Evict() {
    // Never one drawn in this frame or the one before; past the budget only by notes then
    // (at most two frames of draws of kNoteBytes), as nothing new is made while full.
    while (m_bytes > m_budget && m_lru.size() > 1 && m_lru.back().lastUsed < m_frame - 1) {
        Entry& old = m_lru.back();
        if (old.texture) SDL_DestroyTexture(old.texture);
        if (old.texture && old.key.turn) --m_turned;
        if (old.texture) --m_made;
        m_bytes -= old.bytes;
        m_map.erase(old.key);
        m_lru.pop_back();
    }
}

bool SoftwareCopies::MakeTurned(Entry& e, SDL_Surface* flat, double angle, float cx, float cy, bool flip) {
    // The renderer turns into the box around the turned centres of the corner pixels and
    // copies that whole box (its blender treats a pixel by where it falls in the copied row),
    // so the rendition is exactly that box. The passes draw into a larger target and check
    // that nothing fell outside the box; else no rendition (drawn the ordinary way).
    const SDL_PixelFormat* f = flat->format;
    const float w = static_cast<float>(flat->w), h = static_cast<float>(flat->h);
    const double rad = angle * (3.14159265358979323846 / 180.0), sn = std::sin(rad), cs = std::cos(rad);
    const double centreX = static_cast<double>(cx), centreY = static_cast<double>(cy);
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const double px : {0.5, static_cast<double>(w) - 0.5})
        for (const double py : {0.5, static_cast<double>(h) - 0.5}) {
            const double ox = px - centreX, oy = py - centreY;
            const double tx = cs * ox - sn * oy + centreX, ty = sn * ox + cs * oy + centreY;
            minX = std::min(minX, tx), maxX = std::max(maxX, tx), minY = std::min(minY, ty), maxY = std::max(maxY, ty);
        }
    const int boxX = static_cast<int>(std::floor(minX)), boxY = static_cast<int>(std::floor(minY));
    const int boxW = static_cast<int>(std::ceil(maxX)) - boxX, boxH = static_cast<int>(std::ceil(maxY)) - boxY;
    if (boxW <= 0 || boxH <= 0) return false;
    constexpr int kMargin = 4;
    const int x0 = boxX - kMargin, y0 = boxY - kMargin, bw = boxW + 2 * kMargin, bh = boxH + 2 * kMargin;
    // Index of the pixel (x, y) of the target (both at least 0).
    const auto pixelAt = [bw](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x);
    };

    // Pass 1 multiplies the turned rendition onto white: its colour, exactly (c * 255 / 255).
    // Pass 2 does the same with a copy whose red is the alpha and whose blue is 0: inside the
    // turned shape blue stays 0 and red is the turned alpha (the turn treats every channel
    // alike); outside, nothing is drawn.
    SDL_Surface* alphaCopy = SDL_CreateRGBSurfaceWithFormat(0, flat->w, flat->h, 32, f->format);
    if (!alphaCopy) return false;
    for (int y = 0; y < flat->h; ++y) {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(flat->pixels) + y * flat->pitch);
        auto* out =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(alphaCopy->pixels) + y * alphaCopy->pitch);
        for (int x = 0; x < flat->w; ++x) {
            const std::uint32_t a = (in[x] >> f->Ashift) & 0xffu;
            out[x] = a << f->Rshift | a << f->Gshift | 0xffu << f->Ashift;
        }
    }
    SDL_Texture* target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
    SDL_Texture* passes[2] = {TextureOf(m_renderer, flat, e.key.scaleMode, SDL_BLENDMODE_MOD),
                              TextureOf(m_renderer, alphaCopy, e.key.scaleMode, SDL_BLENDMODE_MOD)};
    SDL_FreeSurface(alphaCopy);
    bool ok = target && passes[0] && passes[1];
    SDL_Texture* before = SDL_GetRenderTarget(m_renderer);
    Uint8 dr = 0, dg = 0, db = 0, da = 0;
    SDL_GetRenderDrawColor(m_renderer, &dr, &dg, &db, &da);
    const SDL_FRect dst{static_cast<float>(-x0), static_cast<float>(-y0), w, h};
    const SDL_FPoint centre{cx, cy};
    const SDL_RendererFlip flips = flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // Draws into the target cleared to grey g and reads it back.
    auto drawn = [&](Uint8 g, std::vector<std::uint32_t>& out, auto&& draw) {
        out.resize(pixelAt(0, bh));
        return SDL_SetRenderTarget(m_renderer, target) == 0 && SDL_SetRenderDrawColor(m_renderer, g, g, g, 255) == 0 &&
               SDL_RenderClear(m_renderer) == 0 && draw() &&
               SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), bw * 4) == 0;
    };
    std::vector<std::uint32_t> read[2];
    for (int pass = 0; ok && pass < 2; ++pass)
        ok = drawn(255, read[pass], [&] {
            return SDL_RenderCopyExF(m_renderer, passes[pass], nullptr, &dst, angle, &centre, flips) == 0;
        });
    // Nothing turned may lie in the margin around the box.
    for (int y = 0; ok && y < bh; ++y)
        for (int x = 0; ok && x < bw; ++x)
            if ((x < kMargin || y < kMargin || x >= kMargin + boxW || y >= kMargin + boxH) &&
                (read[1][pixelAt(x, y)] & 0xffu) == 0)
                ok = false;
    SDL_Texture* result = nullptr;
    if (ok) {
        // In the rendition's own format, so the final copy goes through the same blender.
        SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, f->format);
        if (turned) {
            for (int y = 0; y < boxH; ++y) {
                auto* out =
                    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(turned->pixels) + y * turned->pitch);
                for (int x = 0; x < boxW; ++x) {
                    const std::size_t i = pixelAt(x + kMargin, y + kMargin);
                    const std::uint32_t c = read[0][i], m = read[1][i];
                    out[x] = (m & 0xffu) == 0 ? ((c >> 16) & 0xffu) << f->Rshift | ((c >> 8) & 0xffu) << f->Gshift |
                                                    (c & 0xffu) << f->Bshift | ((m >> 16) & 0xffu) << f->Ashift
                                              : 0u;
                }
            }
            result = TextureOf(m_renderer, turned, e.key.scaleMode, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(turned);
        }
        ok = result != nullptr;
    }
    // Kept only when it draws what the renderer's own turn draws, over black and over white.
    SDL_SetTextureBlendMode(passes[0], SDL_BLENDMODE_BLEND);
    const SDL_FRect at{static_cast<float>(kMargin), static_cast<float>(kMargin), static_cast<float>(boxW),
                       static_cast<float>(boxH)};
    for (const Uint8 g : {Uint8{0}, Uint8{255}}) {
        if (!ok) break;
        // The two passes' buffers are done with: reused, so a big rendition needs no more.
        std::vector<std::uint32_t>& theirs = read[0];
        std::vector<std::uint32_t>& ours = read[1];
        ok = drawn(
                 g, theirs,
                 [&] { return SDL_RenderCopyExF(m_renderer, passes[0], nullptr, &dst, angle, &centre, flips) == 0; }) &&
             drawn(g, ours, [&] { return SDL_RenderCopyF(m_renderer, result, nullptr, &at) == 0; }) && theirs == ours;
    }
    SDL_SetRenderTarget(m_renderer, before);
    SDL_SetRenderDrawColor(m_renderer, dr, dg, db, da);
    for (SDL_Texture* t : passes)
        if (t) SDL_DestroyTexture(t);
    if (target) SDL_DestroyTexture(target);
    if (!ok) {
        if (result) SDL_DestroyTexture(result);
        return false;
    }
    e.texture = result;
    e.dx = boxX;
    e.dy = boxY;
    e.width = boxW;
    e.height = boxH;
    return true;
}

SDL_Surface* SoftwareCopies::Flat(const SourcePixels& source, int width, int height, const std::uint8_t tint[4],
                                  std::uint32_t format) {
    SDL_Surface* src = source.surface;
    const SDL_PixelFormat* f = src->format;
    // Four 8-bit channels, as every sprite and text surface has.
    if (f->BytesPerPixel != 4 || SDL_ISPIXELFORMAT_INDEXED(f->format) || f->Amask == 0 || SDL_MUSTLOCK(src))
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, f->format);
    if (!out) return nullptr;
    bool ok = true;
    if (width == src->w && height == src->h) {
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch,
                        static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch,
                        static_cast<std::size_t>(width) * 4);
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
    if (format != 0 && format != f->format) {
        // A plain copy of the channels into the asked format, as SDL converts.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(out, format, 0);
        SDL_FreeSurface(out);
        out = converted;
    }
    return out;
}

}  // namespace Platform
