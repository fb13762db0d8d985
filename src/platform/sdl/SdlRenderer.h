#pragma once
// Draws a world's scene graph through SDL's 2D renderer: into a window, or headless into an
// offscreen surface with the software renderer (no display needed). Either can be written as
// PNG at any frame.
//
// What is drawn (see DrawList.h for the order): images (sprite with tint; without a sprite a
// plain coloured rectangle) and texts, in their element's rectangle, rotated and scaled about
// the element's pivot; alpha multiplied by the opacity groups above; clipped to the masks.
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/World.h"
#include "platform/sdl/ImageCodec.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

class SpriteTextures;
class TextRenderer;

class SdlRenderer final : public IRenderer {
public:
    // Offscreen, width x height pixels; none (and the error logged) when SDL does not start.
    static std::unique_ptr<SdlRenderer> CreateHeadless(int width, int height);
    // A resizable window; none when there is no display or the window does not open.
    static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, int width, int height);
    ~SdlRenderer() override;

    // Clears, draws the world, and shows the frame (in a window).
    void Render(World& world) override;
    // Draws the world and reads that frame back; false on failure.
    bool Capture(World& world, DecodedImage& out);
    // Draws the world and writes that frame as a PNG file; false (logged) on failure.
    bool SavePng(World& world, const std::string& file);

    bool IsHeadless() const { return m_window == nullptr; }
    SDL_Window* Window() const { return m_window; }
    SDL_Renderer* Sdl() const { return m_renderer; }
    // Size of the drawing surface in pixels (a window's may differ from its size in points).
    int OutputWidth() const;
    int OutputHeight() const;
    // Background colour of every frame.
    Color clearColor{0.12f, 0.12f, 0.14f, 1.f};

    // Graphics drawn by the last frame.
    int LastDrawCount() const { return m_lastDrawCount; }
    SpriteTextures& Sprites() { return *m_sprites; }
    TextRenderer& Texts() { return *m_texts; }

private:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);
    void Draw(World& world);
    void DrawImage(const DrawItem& item, int screenH);
    void DrawText(const DrawItem& item, int screenH);
    void DrawQuad(SDL_Texture* texture, const Rect& local, const Affine2D& world, int screenH);
    void SetClip(const DrawItem& item, int screenH);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;  // headless target
    SDL_Texture* m_white = nullptr;    // 1x1 white, for rotated plain rectangles
    std::unique_ptr<SpriteTextures> m_sprites;
    std::unique_ptr<TextRenderer> m_texts;
    std::vector<DrawItem> m_items;
    bool m_clipOn = false;
    int m_lastDrawCount = 0;
};

}  // namespace Platform
