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
#include "platform/sdl/SoftwareCopies.h"

struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

class SpriteTextures;
class Text;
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
    // Writes the world's frame as a PNG file; false (logged) on failure. Headless, the frame
    // drawn by the world's last Step is read back as it is when nothing was stepped since
    // (changes made to the world after that step without stepping again are not in it);
    // otherwise the world is drawn first.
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
    // Ready-made tinted and scaled renditions, with the software renderer only (else none).
    SoftwareCopies* Copies() { return m_copies.get(); }
    // Turns the renditions off (the picture stays the same within a unit or two per channel;
    // for comparing) or back on where the renderer is software.
    void UseSoftwareCopies(bool on);
    TextRenderer& Texts() { return *m_texts; }

private:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);
    void Draw(World& world);
    void DrawImage(const DrawItem& item, int screenH);
    void DrawText(const DrawItem& item, int screenH);
    // The diagnostics overlay in the top left corner, over everything.
    void DrawOverlay(World& world, int screenH);
    // Draws a texture over a local rectangle, tinted (r, g, b, a); source: its pixels, for a
    // ready-made rendition with the software renderer.
    void DrawQuad(SDL_Texture* texture, const SourcePixels& source, const std::uint8_t tint[4], const Rect& local,
                  const Affine2D& world, int screenH);
    // Whether a destination (turned by angle degrees about centre) misses the target and clip.
    bool Outside(const SDL_FRect& dst, bool rotated, const SDL_FPoint& centre) const;
    void SetClip(const DrawItem& item, int screenH);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;  // headless target
    SDL_Texture* m_white = nullptr;    // 1x1 white, for rotated plain rectangles
    SourcePixels m_whitePixels;        // its pixels, with the software renderer
    std::unique_ptr<SpriteTextures> m_sprites;
    std::unique_ptr<TextRenderer> m_texts;
    std::unique_ptr<SoftwareCopies> m_copies;
    std::unique_ptr<Text> m_overlayText;                         // the overlay's lines, drawn without an element
    bool m_software = false;                                     // SDL's software renderer draws
    int m_clipX0 = 0, m_clipY0 = 0, m_clipX1 = 0, m_clipY1 = 0;  // clip in SDL pixels, while m_clipOn
    int m_targetW = 0, m_targetH = 0;
    std::vector<DrawItem> m_items;
    bool m_clipOn = false;
    int m_lastDrawCount = 0;
    const World* m_steppedWorld = nullptr;  // the world whose Step drew the frame on the surface
    long long m_steppedFrame = -1;          // and the number of that step
};

}  // namespace Platform
