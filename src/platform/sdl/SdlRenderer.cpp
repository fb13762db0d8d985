/*
 * Draws a world with SDL's 2D renderer, into a window or an offscreen ARGB8888 surface. Draw
 * collects the draw list, sets the clip for each item it keeps and passes it to DrawImage or
 * DrawText; apart from unturned plain colours, which are filled directly, both end in DrawQuad.
 * Textures come from the sprite and text caches and, with the software renderer, from ready-made
 * renditions in m_copies. World coordinates have y up and are turned over with the output height
 * on the way to SDL. Render notes which world and frame it drew, so that SavePng can reuse the
 * offscreen pixels.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlInit.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextRenderer.h"

namespace Platform {

namespace {

// Out-of-range colours are clamped before the conversion, and halves round up: 0.5 gives 127.5,
// stored as 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// A world transform taken apart into what SDL can draw: scale per axis, rotation (degrees,
// counter-clockwise with y up) and a vertical flip for a mirrored transform. Skew (a rotated
// parent with an unequal scale) cannot be drawn by SDL and is dropped.
struct Placement {
    float sx = 1.f, sy = 1.f, angle = 0.f;
    bool flip = false;
    // A side scaled to nothing: callers leave before drawing or dividing by it.
    bool Degenerate() const { return sx <= 0.f || sy <= 0.f; }
    // A flip counts as a turn because SDL's plain copy cannot mirror. Angles up to a hundredth of
    // a degree count as none and keep the cheaper unrotated path.
    bool Rotated() const { return std::fabs(angle) > 0.01f || flip; }
};

// The length and direction of the transformed x axis give sx and the angle; the determinant
// divided by sx gives the height across it, negative when mirrored. Example: a = 0, b = 2 and a
// determinant of 6 give sx = 2, sy = 3 and 90 degrees. As sx is never negative, a left-right
// mirror (a = -1, b = 0, determinant -1) comes out as a half turn plus a vertical flip.
Placement Decompose(const Affine2D& w) {
    Placement p;
    p.sx = std::hypot(w.a, w.b);
    // Leaves before the division by sx below; the zero scales make the result Degenerate.
    if (p.sx <= 0.f) return {0.f, 0.f, 0.f, false};
    p.sy = w.Determinant() / p.sx;
    if (p.sy < 0.f) {
        p.sy = -p.sy;
        p.flip = true;
    }
    p.angle = static_cast<float>(static_cast<double>(std::atan2(w.b, w.a)) * 180.0 / 3.14159265358979323846);
    return p;
}

// The unrotated destination of a local rectangle in SDL's y-down pixels.
SDL_FRect Destination(const Rect& local, const Affine2D& w, const Placement& p, int screenH) {
    // The top edge on screen is the local yMax, as y changes direction. With a screen 1000 high,
    // ty = 300, sy = 2 and local y from -50 to 50, py is 700, the top 600 and the height 200.
    const float px = w.tx, py = static_cast<float>(screenH) - w.ty;
    return {px + local.x * p.sx, py - local.yMax() * p.sy, local.width * p.sx, local.height * p.sy};
}

// The format sprite textures are made in: with the software renderer, the screen's own layout
// with alpha, so that drawing copies and blends through SDL's fast paths instead of
// converting each pixel on each draw; otherwise whatever SDL picks (0).
std::uint32_t TextureFormat(SDL_Window* window, SDL_Surface* surface, bool software) {
    if (!software) return 0;
    // Offscreen there is no window to ask, so the surface comes first.
    const std::uint32_t screen = surface ? surface->format->format : SDL_GetWindowPixelFormat(window);
    // RGB888 and BGR888 keep their channels where the alpha formats do and leave the fourth byte
    // unused, so they pair with those.
    switch (screen) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888: return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_ABGR8888;
        default: return 0;
    }
}

}  // namespace

// Sides below 1 are raised to 1. The renderer draws straight into the surface, so the surface has
// to outlive it: the new object owns both and frees the surface last.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int width, int height) {
    if (!InitSdlGraphics()) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("offscreen surface could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("software renderer could not start: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, r, surface));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const std::string& title, int width, int height) {
    if (!HasDisplay() || !InitSdlVideo()) return nullptr;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the window still works in software; the constructor detects
    // that and turns the renditions on.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("renderer could not start: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, r, nullptr));
}

// Takes ownership of all three handles; either window or surface is null.
SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : m_window(window), m_renderer(renderer), m_surface(surface) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Asked of SDL rather than passed in, because a windowed renderer may be software too. It must
    // be known before the caches below are built; if the query fails, the renderer counts as
    // accelerated.
    m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // One white pixel, stretched and tinted, stands in for a plain colour that is turned, since
    // SDL's rectangle fill cannot rotate.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (white) {
        SDL_FillRect(white, nullptr, 0xffffffffu);
        m_white = SDL_CreateTextureFromSurface(m_renderer, white);
        if (m_white) SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
        // In software the surface lives on in m_whitePixels as a source for renditions, and the
        // destructor frees it; otherwise the texture is enough and the surface goes now.
        if (m_white && m_software) m_whitePixels = SoftwareCopies::Keep(white);
        else SDL_FreeSurface(white);
    }
    m_sprites =
        std::make_unique<SpriteTextures>(m_renderer, m_software, TextureFormat(m_window, m_surface, m_software));
    UseSoftwareCopies(true);
    m_texts = std::make_unique<TextRenderer>(m_renderer, m_software);
}

SdlRenderer::~SdlRenderer() {
    // Order matters: destroying an SDL renderer also destroys its textures, so the caches and
    // m_white release theirs while the renderer exists. The window or surface it draws to goes
    // after it.
    m_copies.reset();
    if (m_whitePixels.surface) SDL_FreeSurface(m_whitePixels.surface);
    m_texts.reset();
    m_sprites.reset();
    if (m_white) SDL_DestroyTexture(m_white);
    SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_surface) SDL_FreeSurface(m_surface);
}

// Turning this on has no effect with an accelerated renderer and keeps existing renditions if
// already on. Turning it off drops them, and DrawQuad then leaves scaling, tinting and turning to
// SDL.
void SdlRenderer::UseSoftwareCopies(bool on) {
    if (on && m_software && !m_copies) m_copies = std::make_unique<SoftwareCopies>(m_renderer);
    if (!on) m_copies.reset();
}

// Pixels, not window points: a high-density window has more of the former.
int SdlRenderer::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

void SdlRenderer::Render(World& world) {
    Draw(world);
    // Noted once the frame is drawn; SavePng compares both values to tell whether the offscreen
    // surface still shows this frame.
    m_steppedWorld = &world;
    m_steppedFrame = world.FrameCount();
    SDL_RenderPresent(m_renderer);
}

void SdlRenderer::Draw(World& world) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // m_clipOn mirrors SDL's clip state, and SetClip and Outside rely on it, so the two change
    // together.
    m_clipOn = false;
    SDL_SetRenderDrawColor(m_renderer, ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b),
                           ToByte(clearColor.a));
    SDL_RenderClear(m_renderer);
    // Read once for the whole frame: Outside culls against this size, and the height turns y over
    // for every item.
    SDL_GetRendererOutputSize(m_renderer, &m_targetW, &m_targetH);
    const int screenH = m_targetH;
    CollectDrawList(world, m_items);
    m_lastDrawCount = 0;
    for (const DrawItem& item : m_items) {
        // Invisible items are dropped here, before they cost a clip change, a layout or a texture.
        if (item.alpha * item.graphic->color.a <= 0.f) continue;
        if (item.clipped && (item.clip.width <= 0.f || item.clip.height <= 0.f)) continue;
        SetClip(item, screenH);
        if (item.graphic->Role() == DrawRole::Image) DrawImage(item, screenH);
        else if (item.graphic->Role() == DrawRole::Text) DrawText(item, screenH);
    }
    // The overlay must not inherit the last item's clip.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipOn = false;
    if (world.Stats().shown) DrawOverlay(world, screenH);
    // The caches are told only after the overlay, whose text draws from them as well.
    m_sprites->EndFrame();
    m_texts->EndFrame();
    if (m_copies) m_copies->EndFrame();
}

void SdlRenderer::SetClip(const DrawItem& item, int screenH) {
    if (!item.clipped) {
        // SDL is called only when a clip is actually set, so runs of unclipped items cost nothing
        // here.
        if (m_clipOn) SDL_RenderSetClipRect(m_renderer, nullptr);
        m_clipOn = false;
        return;
    }
    // Edges round outwards, so a partly covered pixel stays inside. On a screen 720 high, a clip
    // from y = 100.5 to 150.5 gives top 569 (from 569.5) and bottom 620 (from 619.5).
    const int x0 = static_cast<int>(std::floor(item.clip.x)), x1 = static_cast<int>(std::ceil(item.clip.xMax()));
    const int top = static_cast<int>(std::floor(static_cast<float>(screenH) - item.clip.yMax()));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(screenH) - item.clip.y));
    const SDL_Rect r{x0, top, x1 - x0, bottom - top};
    SDL_RenderSetClipRect(m_renderer, &r);
    // The same box as edges, for Outside to cull against.
    m_clipX0 = r.x, m_clipY0 = r.y, m_clipX1 = r.x + r.w, m_clipY1 = r.y + r.h;
    m_clipOn = true;
}

// Tells whether a quad certainly misses the visible area. It errs towards drawing: a false result
// may still put nothing on screen. The centre is measured from the top left corner of d.
bool SdlRenderer::Outside(const SDL_FRect& d, bool rotated, const SDL_FPoint& centre) const {
    float x0 = d.x, y0 = d.y, x1 = d.x + d.w, y1 = d.y + d.h;
    if (rotated) {
        // Any turn about the centre stays within the circle through the farthest corner.
        const float cx = d.x + centre.x, cy = d.y + centre.y;
        // Works for a centre outside the rectangle too, since the farther side is taken on each
        // axis. A 100 x 40 quad turned about its middle gets a radius of hypot(50, 20), about 54;
        // about its corner, hypot(100, 40), about 108.
        const float rx = std::max(centre.x, d.w - centre.x), ry = std::max(centre.y, d.h - centre.y);
        const float radius = std::hypot(rx, ry);
        x0 = cx - radius, x1 = cx + radius, y0 = cy - radius, y1 = cy + radius;
    }
    // Two pixels of slack for SDL's whole-pixel rounding and smooth edges.
    float left = 0.f, top = 0.f, right = static_cast<float>(m_targetW), bottom = static_cast<float>(m_targetH);
    // The clip can only narrow the target's bounds, even when it reaches past the screen.
    if (m_clipOn) {
        left = std::max(left, static_cast<float>(m_clipX0));
        top = std::max(top, static_cast<float>(m_clipY0));
        right = std::min(right, static_cast<float>(m_clipX1));
        bottom = std::min(bottom, static_cast<float>(m_clipY1));
    }
    return x1 < left - 2.f || y1 < top - 2.f || x0 > right + 2.f || y0 > bottom + 2.f;
}

// Draws a texture over a local rectangle placed by w. The turn is about the transform's origin,
// local (0, 0), which need not be the middle of the rectangle. In software, with source pixels at
// hand, a turned rendition is tried first, then an unturned one, then the texture itself, so a
// failed rendition costs speed and not the picture.
void SdlRenderer::DrawQuad(SDL_Texture* texture, const SourcePixels& source, const std::uint8_t tint[4],
                           const Rect& local, const Affine2D& w, int screenH) {
    if (tint[3] == 0) return;  // fully transparent: SDL would leave every pixel as it is
    const Placement p = Decompose(w);
    if (p.Degenerate()) return;
    SDL_FRect dst = Destination(local, w, p, screenH);
    const bool rotated = p.Rotated();
    // SDL turns clockwise on a y-down screen: the same on-screen turn as ours, negated.
    const SDL_FPoint centre{-local.x * p.sx, local.yMax() * p.sy};
    if (Outside(dst, rotated, centre)) return;
    static constexpr std::uint8_t kNeutral[4] = {255, 255, 255, 255};
    // What SDL still has to multiply by: the tint, until a rendition that already carries it takes
    // the texture's place.
    const std::uint8_t* mod = tint;
    if (m_copies && source) {
        // The software renderer draws whole pixels: it truncates the destination to integers
        // and scales the texture to that size (for a turn, into ARGB8888 first). A rendition
        // of that size and tint, drawn 1:1 and unmodulated, goes through its fast blender
        // instead; a turned one also skips the turn.
        const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
        const int fw = static_cast<int>(dst.w), fh = static_cast<int>(dst.h);
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(texture, &scaleMode);
        // The AND of the four bytes is 255 only if each of them is 255.
        const bool neutral = (tint[0] & tint[1] & tint[2] & tint[3]) == 255;
        const bool resized = fw != tw || fh != th;
        const std::uint32_t format = rotated && resized ? SDL_PIXELFORMAT_ARGB8888 : 0;
        if (fw > 0 && fh > 0 && rotated) {
            const SoftwareCopies::Turned turned = m_copies->GetTurned(
                source, fw, fh, tint, scaleMode, format, static_cast<double>(-p.angle), centre.x, centre.y, p.flip);
            // Without a turned rendition, control goes on to the unturned one, which SDL then
            // turns.
            if (turned.texture) {
                // The turned picture has its own size, so it is placed at an offset from the
                // truncated corner and not at the corner itself.
                const SDL_FRect at{static_cast<float>(x + turned.dx), static_cast<float>(y + turned.dy),
                                   static_cast<float>(turned.width), static_cast<float>(turned.height)};
                SDL_SetTextureColorMod(turned.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(turned.texture, 255);
                SDL_RenderCopyF(m_renderer, turned.texture, nullptr, &at);
                return;
            }
        }
        // An untinted texture already at its drawn size gains nothing from a rendition.
        if (fw > 0 && fh > 0 && (!neutral || resized)) {
            if (SDL_Texture* ready = m_copies->Get(source, fw, fh, tint, scaleMode, format)) {
                texture = ready;
                mod = kNeutral;
                dst = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(fw), static_cast<float>(fh)};
            }
        }
    }
    // These settings stay on a texture after the draw, and items may share one, so they are set
    // for each draw.
    SDL_SetTextureColorMod(texture, mod[0], mod[1], mod[2]);
    SDL_SetTextureAlphaMod(texture, mod[3]);
    if (!rotated) {
        // Opaque pixels at full alpha cover what is below: a plain copy, no per-pixel blend.
        const bool opaque = source.opaque && tint[3] == 255;
        // The opacity test reads tint and not mod: a half-transparent rendition is drawn with a
        // neutral mod, yet its pixels hold the alpha and must be blended.
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(m_renderer, texture, nullptr, &dst);
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // a turn leaves transparent corners
    SDL_RenderCopyExF(m_renderer, texture, nullptr, &dst, static_cast<double>(-p.angle), &centre,
                      p.flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawImage(const DrawItem& item, int screenH) {
    // The cast relies on Draw having checked the item's Role.
    auto* image = static_cast<Image*>(item.graphic);
    ElementRect* rect = image->GetRect();
    const Rect local = rect->LocalRect();
    const Affine2D& w = rect->WorldMatrix();
    const Color& c = image->color;
    const std::uint8_t tint[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * item.alpha)};
    const Placement p = Decompose(w);
    if (p.Degenerate() || local.width <= 0.f || local.height <= 0.f) return;
    // Counted before culling, so images off the screen are included.
    ++m_lastDrawCount;
    if (!image->sprite) {
        if (!p.Rotated()) {
            const SDL_FRect dst = Destination(local, w, p, screenH);
            // A direct fill bypasses DrawQuad, so its transparency and culling tests are repeated
            // here.
            if (tint[3] == 0 || Outside(dst, false, {})) return;
            SDL_SetRenderDrawColor(m_renderer, tint[0], tint[1], tint[2], tint[3]);
            // An opaque colour replaces what is below: a memory fill instead of a blend per pixel.
            SDL_SetRenderDrawBlendMode(m_renderer, tint[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderFillRectF(m_renderer, &dst);
            return;
        }
        if (!m_white) return;
        DrawQuad(m_white, m_whitePixels, tint, local, w, screenH);
        return;
    }
    // The sprite is requested at its size on screen: 100 units at a scale of 1.5 ask for 150
    // pixels. Anything that rounds to 0 still asks for 1.
    const int pw = static_cast<int>(std::lround(local.width * p.sx));
    const int ph = static_cast<int>(std::lround(local.height * p.sy));
    SourcePixels source;
    SDL_Texture* t = m_sprites->Get(*image->sprite, std::max(1, pw), std::max(1, ph), &source);
    if (!t) return;
    DrawQuad(t, source, tint, local, w, screenH);
}

void SdlRenderer::DrawText(const DrawItem& item, int screenH) {
    auto* text = static_cast<Text*>(item.graphic);
    ElementRect* rect = text->GetRect();
    const Affine2D& w = rect->WorldMatrix();
    const Placement p = Decompose(w);
    if (p.Degenerate()) return;
    // Kept between calls so that the vector's storage is reused.
    static thread_local std::vector<TextRenderer::Piece> pieces;
    m_texts->Layout(*text, rect->LocalRect(), p.sy, pieces);
    if (pieces.empty()) return;
    // One text counts once, however many pieces it is laid out in.
    ++m_lastDrawCount;
    const Color& c = text->color;
    const std::uint8_t tint[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * item.alpha)};
    // Text is laid out at the vertical scale; a different horizontal scale stretches it.
    for (auto& piece : pieces) DrawQuad(piece.texture, piece.pixels, tint, piece.local, w, screenH);
}

void SdlRenderer::DrawOverlay(World& world, int screenH) {
    const std::size_t sprites = m_sprites->TextureBytes(), texts = m_texts->TextureBytes();
    const std::size_t copies = m_copies ? m_copies->Bytes() : 0;
    const std::vector<std::string> lines = world.Stats().Lines(
        world, "textures " + FormatMiB(sprites + texts + copies) + " (sprites " + FormatMiB(sprites) + ", text " +
                   FormatMiB(texts) + ", renditions " + FormatMiB(copies) + ")");
    // Made on first use and kept; this Text belongs to the renderer and is laid out directly, not
    // through the draw list.
    if (!m_overlayText) {
        m_overlayText = std::make_unique<Text>();
        m_overlayText->alignment = TextAlignment::UpperLeft;
    }
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    // Readable on a large screen too: sized by the screen's height, 720 pixels as the base.
    const float k = std::max(1.f, static_cast<float>(screenH) / 720.f);
    // A screen 1440 high gives k = 2 and a font size of 32; at 720 or below k stays 1 and the size
    // 16.
    m_overlayText->fontSize = static_cast<int>(16.f * k);
    m_overlayText->SetText(joined);
    const float margin = 8.f * k, pad = 6.f * k;
    // Three lines at k = 1 make the text area 78 high and the panel 90, with 6 of padding above
    // and below.
    const float width = 540.f * k, height = static_cast<float>(lines.size()) * 26.f * k;  // lines of the font above
    const SDL_FRect panel{margin, margin, width + 2 * pad, height + 2 * pad};
    // DrawImage may have left blending off after an opaque fill, and the panel would then replace
    // the picture instead of darkening it.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 190);
    SDL_RenderFillRectF(m_renderer, &panel);
    static thread_local std::vector<TextRenderer::Piece> pieces;
    // The scale is 1 because k is already in the font size and the area.
    m_texts->Layout(*m_overlayText, Rect{0.f, 0.f, width, height}, 1.f, pieces);
    // Screen space is y up: the text area's bottom left corner.
    const Affine2D at = Affine2D::Translate({margin + pad, static_cast<float>(screenH) - margin - pad - height});
    const std::uint8_t white[4] = {255, 255, 240, 255};
    for (auto& piece : pieces) DrawQuad(piece.texture, piece.pixels, white, piece.local, at, screenH);
}

// Draws the world afresh and reads the pixels before presenting, as a back buffer's content is not
// defined after a present. If reading fails, out is left empty, though a window is still
// presented.
bool SdlRenderer::Capture(World& world, DecodedImage& out) {
    Draw(world);
    out = {};
    const int w = OutputWidth(), h = OutputHeight();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // ABGR8888 is the bytes r, g, b, a in memory.
    const bool ok = w > 0 && h > 0 &&
                    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) == 0;
    if (m_window) SDL_RenderPresent(m_renderer);
    if (!ok) return false;
    out.width = w;
    out.height = h;
    out.rgba = std::move(pixels);
    return true;
}

bool SdlRenderer::SavePng(World& world, const std::string& file) {
    std::string png;
    // Holds only offscreen, for the world last rendered and with no frame counted since. A window
    // takes the other route, as its presented frame cannot be relied on for reading.
    if (!m_window && m_steppedWorld == &world && m_steppedFrame == world.FrameCount()) {
        // The offscreen surface still holds the frame the step drew: encode it row by row
        // from there (ARGB8888 words to the bytes r, g, b, a), neither drawing nor copying it.
        SDL_RenderFlush(m_renderer);
        // Never null here: a renderer without a window was created around a surface.
        SDL_Surface* s = m_surface;
        png = EncodePngRows(s->w, s->h, [s](int y, std::uint8_t* out) {
            // Rows are found by the pitch, in bytes, which may exceed the width times 4.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x, out += 4) {
                const std::uint32_t p = row[x];
                // The word 0x80FF2010 becomes the bytes 255, 32, 16, 128.
                out[0] = static_cast<std::uint8_t>(p >> 16);
                out[1] = static_cast<std::uint8_t>(p >> 8);
                out[2] = static_cast<std::uint8_t>(p);
                out[3] = static_cast<std::uint8_t>(p >> 24);
            }
        });
    } else {
        DecodedImage shot;
        // If the capture fails, png stays empty and the failure is logged below.
        if (Capture(world, shot)) png = EncodePng(shot);
    }
    bool ok = !png.empty();
    if (ok) {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
        // fclose comes first in the condition so that the file is closed even after a short write.
        // Its result counts too, because buffered bytes may reach the disk, or fail to, only at
        // that point.
        if (f) ok = std::fclose(f) == 0 && ok;
    }
    if (!ok) Log::Error("screenshot could not be written: " + file);
    return ok;
}

}  // namespace Platform
