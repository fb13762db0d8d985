/*
 * Turns a text and a local rectangle into positioned line textures. Layout picks the font chain,
 * has the text broken into lines at the pixel size, fetches a texture for the non-empty ones and
 * places them in y-up local units. Chains, wraps and lines are cached separately, and lines and
 * wraps are stamped with the current frame number. EndFrame advances that number and evicts by it,
 * so a text must be laid out again every frame to keep its textures alive. Pieces borrow textures
 * and pixels from the cache and must not free them.
 */
#include "platform/sdl/TextRenderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/sdl/FontChain.h"

namespace Platform {

namespace {

constexpr std::size_t kCacheSoftLimit = 512;  // entries kept however old
constexpr long long kMaxIdleFrames = 300;     // beyond the soft limit, older entries go
// Line texture bytes kept however old; beyond it, lines not drawn in the last two frames go
// (a screen of long texts at 1920 x 1080 takes about 2 MiB).
constexpr std::size_t kByteBudget = std::size_t{6} << 20;

// Right-to-left letters (Hebrew, Arabic and their presentation forms): such text is in display
// order already and is not wrapped.
bool HasRightToLeft(const std::string& s) {
    // NextCodepoint moves i forward itself, hence no increment here. One matching letter anywhere
    // decides for the whole text, all its paragraphs included.
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = NextCodepoint(s, i);
        if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
            return true;
    }
    return false;
}

// Drops the entries idle for more than maxIdle frames.
template <class Map, class Free>
void Evict(Map& map, long long frame, long long maxIdle, Free free) {
    // An entry idle for exactly maxIdle frames stays. The free callback runs before the erase
    // because erasing a CachedLine does not release its texture.
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastUsed > maxIdle) {
            free(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Leaves the pointers set, so the entry must be erased or destroyed right after; a second call
// would free twice.
void TextRenderer::CachedLine::Free() {
    if (texture) SDL_DestroyTexture(texture);
    if (pixels.surface) SDL_FreeSurface(pixels.surface);  // borrowed the texture's pixels
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, bool keepPixels) : m_renderer(renderer), m_keepPixels(keepPixels) {}

// Needs the renderer still alive, since the textures belong to it.
TextRenderer::~TextRenderer() {
    for (auto& [key, line] : m_lines) line.Free();
}

// A font that is not found still gets a chain stored under its name, so the error is logged once
// per name rather than on every layout.
FontChain& TextRenderer::ChainFor(const std::string& fontName) {
    auto it = m_chains.find(fontName);
    if (it != m_chains.end()) return *it->second;
    std::vector<std::string> files = FontChain::DefaultFiles();
    if (!fontName.empty()) {
        // A named font comes from the content's "fonts" folder, ahead of the default chain.
        std::string file;
        if (World::Current()) file = Resources::Get().FindFile("fonts/" + fontName, {".ttf", ".otf"});
        if (file.empty()) Log::Error("font not found: fonts/" + fontName + " (the default fonts are used)");
        else files.insert(files.begin(), file);
    }
    return *m_chains.emplace(fontName, std::make_unique<FontChain>(std::move(files))).first->second;
}

// A line that fails to render stays cached without a texture, so it is not tried again until
// evicted. Its Bytes() is then 0, which keeps m_bytes balanced when EndFrame subtracts it.
const TextRenderer::CachedLine& TextRenderer::Line(FontChain& chain, const std::string& chainKey,
                                                   const std::string& line, int px) {
    std::string key = chainKey;
    key += '\n';
    key += std::to_string(px);
    key += '\n';
    key += line;
    auto [it, fresh] = m_lines.try_emplace(std::move(key));
    CachedLine& c = it->second;
    c.lastUsed = m_frame;
    if (fresh) {
        FontChain::Line rendered = chain.Render(line, px);
        if (rendered.surface) {
            // Size is read before MakeTexture, which takes the surface and frees it.
            c.width = rendered.surface->w;
            c.height = rendered.surface->h;
            c.ascent = rendered.ascent;
            c.texture =
                SoftwareCopies::MakeTexture(m_renderer, rendered.surface, 0, m_keepPixels ? &c.pixels : nullptr);
            if (c.texture) m_bytes += c.Bytes();
        }
    }
    return c;
}

const std::vector<std::string>& TextRenderer::Wrap(FontChain& chain, const std::string& chainKey,
                                                   const std::string& text, int px, int widthPx) {
    std::string key = chainKey + '\n' + std::to_string(px) + '\n' + std::to_string(widthPx) + '\n' + text;
    auto [it, fresh] = m_wraps.try_emplace(std::move(key));
    it->second.lastUsed = m_frame;
    if (!fresh) return it->second.lines;
    std::vector<std::string>& lines = it->second.lines;
    const bool wrap = widthPx > 0 && !HasRightToLeft(text);
    std::size_t start = 0;
    // "<=" lets a trailing newline yield a last empty line: "a\n" gives "a" and "", and an empty
    // text one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string para = text.substr(start, end - start);
        if (!wrap || chain.Measure(para, px) <= widthPx) {
            lines.push_back(para);
        } else {
            // Greedy: as many words as fit; a word longer than the width stays on its own line.
            std::string current;
            std::size_t w = 0;
            while (w <= para.size()) {
                std::size_t sp = para.find(' ', w);
                if (sp == std::string::npos) sp = para.size();
                const std::string word = para.substr(w, sp - w);
                const std::string candidate = current.empty() ? word : current + " " + word;
                // With room for five equal-width letters, "aa bb cc" grows to "aa bb"; adding "cc"
                // is too wide, so "aa bb" is pushed and "cc" starts the next line. An empty
                // current never breaks, which is what lets an overlong word through.
                if (!current.empty() && chain.Measure(candidate, px) > widthPx) {
                    lines.push_back(current);
                    current = word;
                } else {
                    current = candidate;
                }
                w = sp + 1;
            }
            lines.push_back(current);
        }
        start = end + 1;
    }
    return lines;
}

void TextRenderer::Layout(const Text& text, const Rect& r, float scale, std::vector<Piece>& out) {
    out.clear();
    if (text.text.empty() || scale <= 0.f) return;
    FontChain& chain = ChainFor(text.font);
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    const int widthPx = static_cast<int>(std::floor(r.width * scale + 0.5f));
    // Refers into m_wraps; the loop below adds to m_lines alone, so it stays valid.
    const auto& lines = Wrap(chain, text.font, text.text, px, widthPx);
    // Font metrics are in screen pixels; dividing by scale brings them back to local units.
    const float skip = static_cast<float>(chain.LineSkip(px)) / scale;
    const float primaryAscent = static_cast<float>(chain.Ascent(px)) / scale;
    const float blockH = skip * static_cast<float>(lines.size());
    const int a = static_cast<int>(text.alignment);
    // For example, alignment 5 gives row 1, col 2: middle right.
    const int row = a / 3, col = a % 3;  // row 0 upper, 1 middle, 2 lower; col 0 left, 1 centre, 2 right
    // Top edge of the block, y up. For y 0, height 100 and two lines of skip 20, it is 100 for
    // upper, 70 for middle and 40 for lower.
    const float blockTop = row == 0 ? r.yMax() : row == 1 ? r.y + r.height * 0.5f + blockH * 0.5f : r.y + blockH;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A blank line has nothing to draw but still counts in i, so its height is kept.
        if (lines[i].empty()) continue;
        const CachedLine& line = Line(chain, text.font, lines[i], px);
        if (!line.texture) continue;
        const float w = static_cast<float>(line.width) / scale, h = static_cast<float>(line.height) / scale;
        const float boxTop = blockTop - skip * static_cast<float>(i);
        // Aligns baselines: a line whose ascent is 18 where the primary font's is 15 starts 3
        // pixels higher, leaving its baseline level with the others.
        const float top = boxTop + static_cast<float>(line.ascent) / scale - primaryAscent;
        const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
        out.push_back({line.texture, Rect{x, top - h, w, h}, line.pixels});
    }
}

void TextRenderer::EndFrame() {
    // Advancing first makes a line drawn in the frame just ended 1 frame idle, so the limit of 2
    // below spares it and the frame before, even if the bytes stay over budget.
    ++m_frame;
    const auto free = [this](CachedLine& l) {
        m_bytes -= l.Bytes();
        l.Free();
    };
    if (m_lines.size() > kCacheSoftLimit) Evict(m_lines, m_frame, kMaxIdleFrames, free);
    if (m_bytes > kByteBudget) Evict(m_lines, m_frame, 2, free);
    if (m_wraps.size() > kCacheSoftLimit) Evict(m_wraps, m_frame, kMaxIdleFrames, [](CachedWrap&) {});
}

}  // namespace Platform
