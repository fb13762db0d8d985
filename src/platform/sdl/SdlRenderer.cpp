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

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// A world transform taken apart into what SDL can draw: scale per axis, rotation (degrees,
// counter-clockwise with y up) and a vertical flip for a mirrored transform. Skew (a rotated
// parent with an unequal scale) cannot be drawn by SDL and is dropped.
struct Placement {
    float sx = 1.f, sy = 1.f, angle = 0.f;
    bool flip = false;
    bool Degenerate() const { return sx <= 0.f || sy <= 0.f; }
    bool Rotated() const { return std::fabs(angle) > 0.01f || flip; }
};

Placement Decompose(const Affine2D& w) {
    Placement p;
    p.sx = std::hypot(w.a, w.b);
    if (p.sx <= 0.f) return {0.f, 0.f, 0.f, false};
    p.sy = w.Determinant() / p.sx;
    if (p.sy < 0.f) {
        p.sy = -p.sy;
        p.flip = true;
    }
    p.angle = static_cast<float>(std::atan2(w.b, w.a) * 180.0 / 3.14159265358979323846);
    return p;
}

// The unrotated destination of a local rectangle in SDL's y-down pixels.
SDL_FRect Destination(const Rect& local, const Affine2D& w, const Placement& p, int screenH) {
    const float px = w.tx, py = static_cast<float>(screenH) - w.ty;
    return {px + local.x * p.sx, py - local.yMax() * p.sy, local.width * p.sx, local.height * p.sy};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int width, int height) {
    if (!InitSdlGraphics()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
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
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("renderer could not start: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, r, nullptr));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : m_window(window), m_renderer(renderer), m_surface(surface) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (white) {
        SDL_FillRect(white, nullptr, 0xffffffffu);
        m_white = SDL_CreateTextureFromSurface(m_renderer, white);
        SDL_FreeSurface(white);
        if (m_white) SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
    }
    m_sprites = std::make_unique<SpriteTextures>(m_renderer);
    m_texts = std::make_unique<TextRenderer>(m_renderer);
}

SdlRenderer::~SdlRenderer() {
    m_texts.reset();
    m_sprites.reset();
    if (m_white) SDL_DestroyTexture(m_white);
    SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_surface) SDL_FreeSurface(m_surface);
}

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
    SDL_RenderPresent(m_renderer);
}

void SdlRenderer::Draw(World& world) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipOn = false;
    SDL_SetRenderDrawColor(m_renderer, ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b), ToByte(clearColor.a));
    SDL_RenderClear(m_renderer);
    const int screenH = OutputHeight();
    CollectDrawList(world, m_items);
    m_lastDrawCount = 0;
    for (const DrawItem& item : m_items) {
        if (item.alpha * item.graphic->color.a <= 0.f) continue;
        if (item.clipped && (item.clip.width <= 0.f || item.clip.height <= 0.f)) continue;
        SetClip(item, screenH);
        if (dynamic_cast<Image*>(item.graphic))
            DrawImage(item, screenH);
        else if (dynamic_cast<Text*>(item.graphic))
            DrawText(item, screenH);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipOn = false;
    m_sprites->EndFrame();
    m_texts->EndFrame();
}

void SdlRenderer::SetClip(const DrawItem& item, int screenH) {
    if (!item.clipped) {
        if (m_clipOn) SDL_RenderSetClipRect(m_renderer, nullptr);
        m_clipOn = false;
        return;
    }
    const int x0 = static_cast<int>(std::floor(item.clip.x)), x1 = static_cast<int>(std::ceil(item.clip.xMax()));
    const int top = static_cast<int>(std::floor(static_cast<float>(screenH) - item.clip.yMax()));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(screenH) - item.clip.y));
    const SDL_Rect r{x0, top, x1 - x0, bottom - top};
    SDL_RenderSetClipRect(m_renderer, &r);
    m_clipOn = true;
}

void SdlRenderer::DrawQuad(SDL_Texture* texture, const Rect& local, const Affine2D& w, int screenH) {
    const Placement p = Decompose(w);
    if (p.Degenerate()) return;
    const SDL_FRect dst = Destination(local, w, p, screenH);
    if (!p.Rotated()) {
        SDL_RenderCopyF(m_renderer, texture, nullptr, &dst);
        return;
    }
    // SDL turns clockwise on a y-down screen: the same on-screen turn as ours, negated.
    const SDL_FPoint centre{-local.x * p.sx, local.yMax() * p.sy};
    SDL_RenderCopyExF(m_renderer, texture, nullptr, &dst, -p.angle, &centre, p.flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawImage(const DrawItem& item, int screenH) {
    auto* image = static_cast<Image*>(item.graphic);
    ElementRect* rect = image->GetRect();
    const Rect local = rect->LocalRect();
    const Affine2D& w = rect->WorldMatrix();
    const Color& c = image->color;
    const Uint8 r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a * item.alpha);
    const Placement p = Decompose(w);
    if (p.Degenerate() || local.width <= 0.f || local.height <= 0.f) return;
    ++m_lastDrawCount;
    if (!image->sprite) {
        if (!p.Rotated()) {
            const SDL_FRect dst = Destination(local, w, p, screenH);
            SDL_SetRenderDrawColor(m_renderer, r, g, b, a);
            SDL_RenderFillRectF(m_renderer, &dst);
            return;
        }
        if (!m_white) return;
        SDL_SetTextureColorMod(m_white, r, g, b);
        SDL_SetTextureAlphaMod(m_white, a);
        DrawQuad(m_white, local, w, screenH);
        return;
    }
    const int pw = static_cast<int>(std::lround(local.width * p.sx));
    const int ph = static_cast<int>(std::lround(local.height * p.sy));
    SDL_Texture* t = m_sprites->Get(*image->sprite, std::max(1, pw), std::max(1, ph));
    if (!t) return;
    SDL_SetTextureColorMod(t, r, g, b);
    SDL_SetTextureAlphaMod(t, a);
    DrawQuad(t, local, w, screenH);
}

void SdlRenderer::DrawText(const DrawItem& item, int screenH) {
    auto* text = static_cast<Text*>(item.graphic);
    ElementRect* rect = text->GetRect();
    const Affine2D& w = rect->WorldMatrix();
    const Placement p = Decompose(w);
    if (p.Degenerate()) return;
    static thread_local std::vector<TextRenderer::Piece> pieces;
    m_texts->Layout(*text, rect->LocalRect(), p.sy, pieces);
    if (pieces.empty()) return;
    ++m_lastDrawCount;
    const Color& c = text->color;
    for (auto& piece : pieces) {
        SDL_SetTextureColorMod(piece.texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
        SDL_SetTextureAlphaMod(piece.texture, ToByte(c.a * item.alpha));
        // Text is laid out at the vertical scale; a different horizontal scale stretches it.
        DrawQuad(piece.texture, piece.local, w, screenH);
    }
}

bool SdlRenderer::Capture(World& world, DecodedImage& out) {
    Draw(world);
    out = {};
    const int w = OutputWidth(), h = OutputHeight();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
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
    DecodedImage shot;
    std::string png;
    if (Capture(world, shot)) png = EncodePng(shot);
    bool ok = !png.empty();
    if (ok) {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
        if (f) ok = std::fclose(f) == 0 && ok;
    }
    if (!ok) Log::Error("screenshot could not be written: " + file);
    return ok;
}

}  // namespace Platform
