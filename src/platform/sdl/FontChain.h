#pragma once
// A chain of fonts: each character is drawn with the first font of the chain that has a glyph
// for it (Andika for Latin and Cyrillic, Noto Sans Arabic, DejaVu Sans, then Droid Sans
// Fallback for Chinese and Japanese). Sizes are in pixels.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Platform {

class FontChain {
public:
    // The font files of the default chain, in fallback order.
    static const std::vector<std::string>& DefaultFiles();

    explicit FontChain(std::vector<std::string> files);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // Whether the first font of the chain opens.
    bool Ok();
    // Distance between baselines of two lines of the first font.
    int LineSkip(int px);
    int Ascent(int px);
    // Width in pixels of one line.
    int Measure(std::string_view line, int px);

    struct Line {
        SDL_Surface* surface = nullptr;  // white on transparent, ARGB8888; owned by the caller
        int ascent = 0;                  // pixels from the surface's top to its baseline
    };
    // Draws one line (no line breaks); no surface for an empty line or when no font opens.
    Line Render(std::string_view line, int px);

private:
    struct Run {
        std::size_t font;
        std::string text;
    };
    TTF_Font* Font(std::size_t index, int px);
    std::vector<Run> Runs(std::string_view line, int px);

    std::vector<std::string> m_files;
    std::map<std::pair<std::size_t, int>, TTF_Font*> m_fonts;
    std::vector<bool> m_failed;  // per file: could not be opened (logged once)
};

// Decodes the next UTF-8 character at i (advancing i); malformed bytes decode as U+FFFD.
char32_t NextCodepoint(std::string_view s, std::size_t& i);

}  // namespace Platform
