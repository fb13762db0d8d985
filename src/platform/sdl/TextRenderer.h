#pragma once
// Lays out Text elements and keeps their rendered lines as textures. Lines are drawn white and
// tinted when drawn, so one texture serves every colour; a line unused for a few seconds of
// frames is dropped once the cache holds many lines, and one not drawn in the last two frames
// once it holds many bytes.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/SoftwareCopies.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

class FontChain;
class Text;

class TextRenderer {
public:
    // keepPixels: keep each line's pixels beside its texture, for software renditions.
    explicit TextRenderer(SDL_Renderer* renderer, bool keepPixels = false);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    struct Piece {
        SDL_Texture* texture;
        Rect local;             // where the line goes in the element's local space (y up)
        SourcePixels pixels{};  // the texture's pixels when they are kept
    };
    // The lines of a text laid out in its element's local rectangle: wrapped at spaces to the
    // rectangle's width (except right-to-left text, which comes already in display order) and
    // placed by the text's alignment. scale: screen pixels per local unit, so glyphs are drawn
    // at their size on screen.
    void Layout(const Text& text, const Rect& localRect, float scale, std::vector<Piece>& out);
    // Ends a frame: forgets lines that have not been drawn for a while.
    void EndFrame();
    std::size_t CachedLines() const { return m_lines.size(); }
    // Bytes of the cached lines' textures (four a pixel), for the diagnostics overlay.
    std::size_t TextureBytes() const { return m_bytes; }

private:
    struct CachedLine {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, ascent = 0;
        long long lastUsed = 0;
        SourcePixels pixels;  // the texture's own
        std::size_t Bytes() const {
            return texture ? 4u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
        }
        void Free();
    };
    struct CachedWrap {
        std::vector<std::string> lines;
        long long lastUsed = 0;
    };
    FontChain& ChainFor(const std::string& fontName);
    const CachedLine& Line(FontChain& chain, const std::string& chainKey, const std::string& line, int px);
    const std::vector<std::string>& Wrap(FontChain& chain, const std::string& chainKey, const std::string& text, int px,
                                         int widthPx);

    SDL_Renderer* m_renderer;
    bool m_keepPixels;
    std::map<std::string, std::unique_ptr<FontChain>> m_chains;
    std::unordered_map<std::string, CachedLine> m_lines;
    std::unordered_map<std::string, CachedWrap> m_wraps;
    long long m_frame = 0;
    std::size_t m_bytes = 0;  // of the lines' textures
};

}  // namespace Platform
