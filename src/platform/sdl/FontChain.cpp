/*
 * Measures and draws a line of UTF-8 text with several font files, picking for each character the
 * first file that has it. Runs cuts the line into stretches of one font with NextCodepoint;
 * Measure adds up their widths, and Render draws each stretch and joins the pictures on one
 * baseline. They get their fonts from Font, which opens a file at a pixel size on first use and
 * keeps it until the chain ends.
 */
#include "platform/sdl/FontChain.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "platform/sdl/SdlInit.h"

namespace Platform {

// Needs i inside s and moves it by at least one byte, so a caller's loop ends. The euro sign, E2
// 82 AC, gives 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 0x20AC, and i moves by 3.
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b >> 5) == 0x6) {
        extra = 1;
        cp = b & 0x1f;
    } else if ((b >> 4) == 0xe) {
        extra = 2;
        cp = b & 0x0f;
    } else if ((b >> 3) == 0x1e) {
        extra = 3;
        cp = b & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        // A broken sequence ends before the byte that does not fit: for E2 82 41, i moves by 2 and
        // the A is read next.
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) {
            i += k;
            return 0xFFFD;
        }
        cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    }
    i += extra + 1;
    return cp;
}

const std::vector<std::string>& FontChain::DefaultFiles() {
    // Andika, a face made for beginning readers, draws Latin and Cyrillic; Noto Sans Arabic
    // places the vowel marks of shaped Arabic on their letters (DejaVu Sans shifts them one
    // letter off); DejaVu Sans covers the remaining symbols; Droid Sans Fallback Chinese and
    // Japanese. Files that are not installed are left out of the chain.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> found;
        for (const char* f : {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                              "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}) {
            std::error_code ec;
            if (std::filesystem::exists(f, ec)) found.emplace_back(f);
        }
        return found;
    }();
    return files;
}

FontChain::FontChain(std::vector<std::string> files) : m_files(std::move(files)), m_failed(m_files.size(), false) {
    InitSdlGraphics();
}

FontChain::~FontChain() {
    for (auto& [key, font] : m_fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontChain::Font(std::size_t index, int px) {
    if (index >= m_files.size() || m_failed[index]) return nullptr;
    px = std::clamp(px, 1, 1024);
    auto [it, fresh] = m_fonts.try_emplace({index, px}, nullptr);
    if (fresh) {
        it->second = TTF_OpenFont(m_files[index].c_str(), px);
        if (!it->second) {
            // One failed open rules the file out at every size, so the error is logged once and
            // not for each line drawn.
            m_failed[index] = true;
            Log::Error("font could not be opened: " + m_files[index] + " (" + TTF_GetError() + ")");
        }
    }
    return it->second;
}

bool FontChain::Ok() { return Font(0, 16) != nullptr; }

int FontChain::LineSkip(int px) {
    TTF_Font* f = Font(0, px);
    return f ? TTF_FontLineSkip(f) : px;
}

int FontChain::Ascent(int px) {
    TTF_Font* f = Font(0, px);
    return f ? TTF_FontAscent(f) : px;
}

std::vector<FontChain::Run> FontChain::Runs(std::string_view line, int px) {
    std::vector<Run> runs;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t at = i;
        const char32_t cp = NextCodepoint(line, i);
        // Stays 0 when no font has the character, which then falls to the first file instead of
        // being dropped. With all four default files, a Latin, an Arabic and a Latin letter give
        // runs of fonts 0, 1, 0.
        std::size_t pick = 0;
        for (std::size_t k = 0; k < m_files.size(); ++k) {
            TTF_Font* f = Font(k, px);
            if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) {
                pick = k;
                break;
            }
        }
        if (runs.empty() || runs.back().font != pick) runs.push_back({pick, {}});
        runs.back().text.append(line.substr(at, i - at));
    }
    return runs;
}

int FontChain::Measure(std::string_view line, int px) {
    int total = 0;
    for (auto& run : Runs(line, px)) {
        int w = 0, h = 0;
        if (TTF_Font* f = Font(run.font, px); f && TTF_SizeUTF8(f, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

FontChain::Line FontChain::Render(std::string_view line, int px) {
    Line out;
    if (line.empty()) return out;
    struct Piece {
        SDL_Surface* s;
        int ascent;
    };
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0;
    const SDL_Color white{255, 255, 255, 255};
    for (auto& run : Runs(line, px)) {
        TTF_Font* f = Font(run.font, px);
        if (!f) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), white);
        if (!s) continue;
        pieces.push_back({s, TTF_FontAscent(f)});
        width += s->w;
        ascent = std::max(ascent, TTF_FontAscent(f));
        // For pieces with ascent 20, height 27 and ascent 26, height 34, the line gets ascent 26,
        // descent 8 and height 34; the first piece is placed 6 pixels down.
        descent = std::max(descent, s->h - TTF_FontAscent(f));
    }
    if (pieces.empty() || width <= 0) {
        for (auto& p : pieces) SDL_FreeSurface(p.s);
        return out;
    }
    out.surface = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
    out.ascent = ascent;
    int x = 0;
    for (auto& p : pieces) {
        // Without a surface the loop still runs, to free the pieces.
        if (out.surface) {
            // Copies colour and alpha as they are; blending onto the empty surface would darken
            // the soft edges of the letters.
            SDL_SetSurfaceBlendMode(p.s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, ascent - p.ascent, p.s->w, p.s->h};
            SDL_BlitSurface(p.s, nullptr, out.surface, &dst);
        }
        x += p.s->w;
        SDL_FreeSurface(p.s);
    }
    return out;
}

}  // namespace Platform
