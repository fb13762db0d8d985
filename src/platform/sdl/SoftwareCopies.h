#pragma once
// Ready-made renditions of textures for SDL's software renderer. That renderer draws a plain
// copy (same size, no colour or alpha modulation) through its fast blender, but a tinted copy
// through a generic per-pixel path several times slower, a scaled copy by stretching into a
// fresh surface on every draw, and a turned copy by turning into a fresh surface on every draw.
// A rendition is the source's pixels stretched to the drawn size the way SDL's linear scaling
// does it, with the tint multiplied in, so the draw becomes a plain copy. A turned rendition
// is what the renderer's own turn of a rendition gives, read back through a render target in
// two passes and kept for exactly that size, angle and centre: a still turned sprite is then
// a plain copy too, pixel for pixel the same as the renderer's turn.
//
// Renditions are only worth it when the same one is drawn again: a key is made when it is
// asked for in two frames running (a fading alpha or a spinning sprite asks for a new key
// every frame and never pays for one, nor leaves anything behind).
//
// Not used with hardware renderers, where tinting, scaling and turning cost nothing.
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

// The pixels a texture was made from, and an id that no other pixels ever get.
struct SourcePixels {
    SDL_Surface* surface = nullptr;
    std::uint64_t id = 0;
    bool opaque = false;  // every pixel fully opaque: drawn untinted and unturned, nothing to blend
    explicit operator bool() const { return surface != nullptr && id != 0; }
};

class SoftwareCopies {
public:
    // Pixel bytes kept over all renditions; the least recently drawn go first past it (the
    // rooms left before the room just left). 8 MiB holds about 320 renditions of 80 x 80
    // pixels: a room's scaled, tinted and turned things; a scene of 2,000 such sprites draws
    // the ones past it the ordinary way.
    static constexpr std::size_t kByteBudget = std::size_t{8} << 20;
    // Bytes a rendition is counted as beyond its pixels (all of one that could not be made).
    static constexpr std::size_t kNoteBytes = 128;
    // Renditions made per frame at most; the rest are drawn the ordinary way and made in the
    // frames after, so a busy scene's first frames are not one long stall.
    static constexpr int kMadePerFrame = 24;

    // A fresh id for a source's pixels.
    static std::uint64_t NewSourceId();
    // Pixels to keep for renditions: the surface with a fresh id, and whether it is opaque.
    static SourcePixels Keep(SDL_Surface* surface);
    // Whether every pixel of the surface is fully opaque (no alpha below 255, no colour key).
    static bool IsOpaque(SDL_Surface* surface);
    // A blended texture of the surface (the default scale mode), which is taken (freed here, on failure too); none on
    // failure. format: the texture's pixel format, converted into once here rather than on
    // every draw (0: the surface's own). pixels (with the software renderer, else none): the
    // texture's own pixels, handed out for renditions instead of a second copy. The software
    // renderer keeps a streaming texture's pixels in one place for the texture's life, and
    // locking it only points at them; the surface handed out borrows them, so free it after
    // the texture and never write through it.
    static SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, std::uint32_t format,
                                    SourcePixels* pixels);

    explicit SoftwareCopies(SDL_Renderer* renderer, std::size_t byteBudget = kByteBudget);
    ~SoftwareCopies();
    SoftwareCopies(const SoftwareCopies&) = delete;
    SoftwareCopies& operator=(const SoftwareCopies&) = delete;

    // A texture of the source at width x height pixels with every channel multiplied by the
    // tint (r, g, b, a over 255), blended and unmodulated; none in the frame that first asks
    // for that key or on failure (draw the ordinary way then). scaleMode: the original texture's (an
    // SDL_ScaleMode; it decides a smooth turn). format: the rendition's pixel format, 0 for
    // the source's.
    SDL_Texture* Get(const SourcePixels& source, int width, int height, const std::uint8_t tint[4], int scaleMode,
                     std::uint32_t format = 0);

    // What the renderer draws of that rendition at (0, 0, width, height) turned by angle
    // degrees clockwise about centre (flipped vertically first when asked): a texture to draw
    // 1:1 at the destination's corner plus (dx, dy).
    struct Turned {
        SDL_Texture* texture = nullptr;
        int dx = 0, dy = 0, width = 0, height = 0;
    };
    Turned GetTurned(const SourcePixels& source, int width, int height, const std::uint8_t tint[4], int scaleMode,
                     std::uint32_t format, double angle, float centreX, float centreY, bool flip);

    // Ends a frame. A rendition is not made when it would push out one drawn in this frame
    // or the one before: a scene that needs more than the budget keeps what it has and draws
    // the rest the ordinary way, instead of remaking renditions every frame.
    void EndFrame() {
        ++m_frame;
        m_madeThisFrame = 0;
        std::swap(m_notedBefore, m_notedNow);
        m_notedNow.clear();
    }

    std::size_t Bytes() const { return m_bytes; }
    std::size_t Count() const { return m_map.size(); }
    // Turned renditions made and kept (for tests and statistics).
    std::size_t TurnedCount() const { return m_turned; }
    // Renditions made and kept, turned or not.
    std::size_t MadeCount() const { return m_made; }

private:
    struct Key {
        std::uint64_t id;
        int width, height;
        std::uint32_t tint;
        int scaleMode;
        std::uint32_t format;
        // Turned renditions only: the angle's and centre's bits, and the turn.
        std::uint64_t angle = 0;
        std::uint32_t cx = 0, cy = 0;
        int turn = 0;  // 0 none, 1 turned, 2 flipped and turned
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        SDL_Texture* texture = nullptr;  // none: could not be made, never tried again
        std::size_t bytes = kNoteBytes;
        int dx = 0, dy = 0, width = 0, height = 0;  // turned: placement of the texture
        long long lastUsed = 0;                     // frame last asked for
    };
    // The entry of a key, made when the frame before asked for it too; else none.
    Entry* Find(const Key& key, const SourcePixels& source, const std::uint8_t tint[4], double angle, float cx,
                float cy);
    void Evict();
    SDL_Surface* Flat(const SourcePixels& source, int width, int height, const std::uint8_t tint[4],
                      std::uint32_t format);
    bool MakeTurned(Entry& e, SDL_Surface* flat, double angle, float cx, float cy, bool flip);

    SDL_Renderer* m_renderer;
    std::size_t m_budget;
    std::list<Entry> m_lru;  // most recently drawn first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_map;
    // Keys asked for but not made, in the frame before and in this one.
    std::unordered_set<Key, KeyHash> m_notedBefore, m_notedNow;
    std::size_t m_bytes = 0;
    std::size_t m_turned = 0;
    std::size_t m_made = 0;
    int m_madeThisFrame = 0;
    long long m_frame = 0;
};

}  // namespace Platform
