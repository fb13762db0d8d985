/*
 * Finds content files under an ordered list of root folders and caches what is made from them, by
 * content path without extension. The Load calls look in their cache first, then ask FindFile, and
 * mostly remember a failure as well, so a file added later isn't noticed for a path already tried.
 * Callers get raw pointers to sprites and clips owned here; forgetting a sprite or reloading a
 * clip therefore keeps the old object in place. Prefabs also record which others they hold, so
 * that forgetting one reaches those built from it.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/WholeFile.h"
#include "platform/World.h"

namespace fs = std::filesystem;

namespace Platform {

namespace {

constexpr float kMaxSvgSide = 8192.f;  // natural size of an SVG sprite, per axis, at most

// A NUL byte would end the name early for the system (a different file than the one named).
bool IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
    for (auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// A sprite of an image file, its natural size read from the file's header.
std::unique_ptr<Sprite> NewSprite(const std::string& path, const std::string& file, bool svg) {
    auto s = std::make_unique<Sprite>();
    s->path = path;
    s->name = fs::path(path).stem().string();
    s->filePath = file;
    s->isSvg = svg;
    s->size = ReadImageSize(file, svg);
    // An SVG may say any size: past the limit it is shrunk to fit, keeping its shape, so that an
    // element sized by it stays drawable.
    const float side = std::max(s->size.x, s->size.y);
    // Only SVGs are shrunk. One of 16384 x 4096 gets the factor 8192 / 16384 = 0.5 and becomes
    // 8192 x 2048.
    if (svg && side > kMaxSvgSide) {
        Log::Error(file + ": its size " + std::to_string(static_cast<long long>(s->size.x)) + " x " +
                   std::to_string(static_cast<long long>(s->size.y)) + " is more than " +
                   std::to_string(static_cast<int>(kMaxSvgSide)) + " a side; taken as fitting in " +
                   std::to_string(static_cast<int>(kMaxSvgSide)));
        s->size = s->size * (kMaxSvgSide / side);
    }
    return s;
}

// stof throws on text such as "." or a number out of range; the 0 returned then makes
// ReadImageSize turn to the viewBox.
float ParseSvgLength(const std::string& v) {
    try {
        return std::stof(v);
    } catch (...) { return 0.f; }
}

}  // namespace

std::optional<std::string> ReadContentText(const std::string& file) {
    // Plain files only: opening a pipe or a device would wait for a writer that never comes.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    WholeFile read = ReadWholeFile(file, static_cast<std::uintmax_t>(kMaxContentText));
    // Only a file that is too large is logged here; other failures just give no text.
    if (read.failure == WholeFile::Failure::TooLarge)
        Log::Error(file + " is larger than " + std::to_string(kMaxContentText) + " bytes; not read");
    if (!read.Ok()) return std::nullopt;
    return std::move(read.bytes);
}

// Gives a zero size when the file can't be read or isn't recognised. For an SVG, only the opening
// tag within the first 4096 bytes is searched.
Vector2 ReadImageSize(const std::string& filePath, bool isSvg) {
    if (isSvg) {
        std::ifstream in(filePath, std::ios::binary);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        const auto svgAt = head.find("<svg");
        if (svgAt == std::string::npos) return {};
        const auto end = head.find('>', svgAt);
        // If the tag doesn't close within the bytes read, all of the rest is searched.
        const std::string tag = head.substr(svgAt, end == std::string::npos ? std::string::npos : end - svgAt);
        // The leading \s keeps "stroke-width" from passing for "width". Only the number is
        // captured, so a unit after it is ignored: "24px" and "24mm" both give 24.
        static const std::regex w(R"(\swidth\s*=\s*["']([0-9.]+))"), h(R"(\sheight\s*=\s*["']([0-9.]+))"),
            vb(R"(viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
        std::smatch m;
        Vector2 size;
        if (std::regex_search(tag, m, w)) size.x = ParseSvgLength(m[1]);
        if (std::regex_search(tag, m, h)) size.y = ParseSvgLength(m[1]);
        // One missing or zero side makes the viewBox replace both: width="48" without a height and
        // viewBox="0 0 24 32" give 24 x 32, not 48 x 32.
        if ((size.x <= 0.f || size.y <= 0.f) && std::regex_search(tag, m, vb)) {
            size.x = ParseSvgLength(m[1]);
            size.y = ParseSvgLength(m[2]);
        }
        return size;
    }
    std::ifstream in(filePath, std::ios::binary);
    unsigned char hdr[24] = {};
    in.read(reinterpret_cast<char*>(hdr), sizeof hdr);
    // In a PNG the 8-byte signature is followed by the header chunk's length and type, 4 bytes
    // each, so the width starts at byte 16 and the height at 20.
    if (in.gcount() < 24 || hdr[0] != 0x89 || hdr[1] != 'P' || hdr[2] != 'N' || hdr[3] != 'G') return {};
    auto be32 = [&](int at) {
        // Big-endian: the bytes 0, 0, 1, 0 give 256. The casts come before the shifts because a
        // byte would otherwise be promoted to a signed int, which 24 places can overflow.
        return static_cast<std::uint32_t>(hdr[at]) << 24 | static_cast<std::uint32_t>(hdr[at + 1]) << 16 |
               static_cast<std::uint32_t>(hdr[at + 2]) << 8 | static_cast<std::uint32_t>(hdr[at + 3]);
    };
    return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

Resources::Resources(std::string contentRoot) : m_roots{std::move(contentRoot)} {}

Resources::Resources(std::vector<std::string> contentRoots) { SetContentRoots(std::move(contentRoots)); }

// The caches aren't cleared: paths already tried keep their result, misses included, whatever the
// new roots hold.
void Resources::SetContentRoots(std::vector<std::string> roots) {
    assert(!roots.empty() && "resources need at least one content folder");
    m_roots = std::move(roots);
}
Resources::~Resources() = default;

Resources& Resources::Get() {
    World* w = World::Current();
    assert(w && "Resources::Get without a current world");
    return w->GetResources();
}

std::string Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) const {
    if (!IsSafePath(path)) return {};
    std::error_code ec;
    // Roots come before extensions: a ".png" in the first root wins over a ".svg" in the second,
    // and extension order decides only within one root.
    for (const std::string& root : m_roots)
        for (auto& ext : extensions) {
            const fs::path f = fs::path(root) / (path + ext);
            if (!fs::is_regular_file(f, ec)) continue;
            if (InsideContent(f.string())) return f.string();
            // The insert succeeds only the first time, so a refused file is logged once however
            // often it is asked for. The search then ends without trying later roots.
            if (m_refusedLinks.insert(f.string()).second)
                Log::Error(f.string() + " leads out of the content folders through a link; refused");
            return {};
        }
    return {};
}

bool Resources::InsideContent(const std::string& file) const {
    std::error_code ec;
    // Resolves links, so the comparison below is between real locations. A link from one root into
    // another is accepted, since any root will do.
    const fs::path real = fs::canonical(file, ec);
    if (ec) return false;
    for (const std::string& root : m_roots) {
        const fs::path base = fs::canonical(root, ec);
        if (ec) continue;
        // Compared part by part, not as text: with base "/data", "/data/img/a.png" gives
        // "img/a.png", while "/data2/a.png" gives "../data2/a.png" and is outside.
        const fs::path rel = real.lexically_relative(base);
        if (!rel.empty() && *rel.begin() != "..") return true;
    }
    return false;
}

Sprite* Resources::LoadSprite(const std::string& path) {
    if (auto it = m_sprites.find(path); it != m_sprites.end()) return it->second.get();
    const std::string file = FindFile(path, {".svg", ".png"});
    const bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    if (file.empty()) {
        // The miss is cached, so later calls don't search the disk again until ForgetSprite
        // removes the entry.
        m_sprites[path] = nullptr;
        return nullptr;
    }
    return (m_sprites[path] = NewSprite(path, file, svg)).get();
}

std::vector<Sprite*> Resources::LoadedSprites() const {
    std::vector<Sprite*> out;
    for (const auto& [path, sprite] : m_sprites)
        if (sprite) out.push_back(sprite.get());
    return out;
}

void Resources::ForgetSprite(const std::string& path) {
    auto it = m_sprites.find(path);
    if (it == m_sprites.end()) return;
    // Moved aside rather than destroyed, because callers may still hold the pointer; the next
    // LoadSprite makes a new object. A cached miss is simply erased.
    if (it->second) m_forgottenSprites.push_back(std::move(it->second));
    m_sprites.erase(it);
}

std::vector<AudioClip*> Resources::LoadedAudioClips() const {
    std::vector<AudioClip*> out;
    for (const auto& [path, clip] : m_clips)
        if (clip) out.push_back(clip.get());
    return out;
}

// Refreshes a clip that is already loaded; a path never loaded, or cached as a miss, gives false.
bool Resources::ReloadAudioClip(const std::string& path) {
    auto it = m_clips.find(path);
    if (it == m_clips.end() || !it->second) return false;
    IAudioBackend* backend = m_audio;
    if (!backend && World::Current()) backend = &World::Current()->Audio();
    // Loading goes into a copy, so a failure leaves the old clip as it was. On success the copy is
    // moved into the existing object, and pointers handed out earlier stay valid.
    AudioClip fresh = *it->second;
    fresh.filePath = FindFile(path, {".wav", ".ogg"});
    if (!backend || fresh.filePath.empty() || !backend->LoadClip(fresh)) {
        Log::Error("audio clip could not be read: " + (fresh.filePath.empty() ? path : fresh.filePath));
        return false;
    }
    *it->second = std::move(fresh);
    return true;
}

AudioClip* Resources::LoadAudioClip(const std::string& path) {
    if (auto it = m_clips.find(path); it != m_clips.end()) return it->second.get();
    const std::string file = FindFile(path, {".wav", ".ogg"});
    if (file.empty()) {
        m_clips[path] = nullptr;
        return nullptr;
    }
    auto c = std::make_unique<AudioClip>();
    c->path = path;
    c->name = fs::path(path).filename().string();
    c->filePath = file;
    IAudioBackend* backend = m_audio;
    // A backend set in m_audio comes first; the current world's is the fallback. With neither, the
    // clip counts as unreadable and is cached as a miss.
    if (!backend && World::Current()) backend = &World::Current()->Audio();
    bool ok = backend ? backend->LoadClip(*c) : false;
    if (!ok) {
        Log::Error("audio clip could not be read: " + file);
        m_clips[path] = nullptr;
        return nullptr;
    }
    AudioClip* raw = c.get();
    m_clips[path] = std::move(c);
    return raw;
}

// Returns a copy of the cached text. An empty file gives an empty string, while a missing or
// unreadable one gives no value, also from the cache.
std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (auto it = m_texts.find(path); it != m_texts.end()) return it->second;
    const std::string file = FindFile(path, {".txt", ".json"});
    std::optional<std::string> text;
    if (!file.empty()) text = ReadContentText(file);
    m_texts[path] = text;
    return text;
}

void Resources::NotePrefabUse(const std::string& path) {
    m_prefabsUsed.insert(path);
    // While a prefab is being parsed it is last in m_prefabsReading, so a prefab loaded from
    // within the parser is recorded as its part.
    if (!m_prefabsReading.empty()) m_prefabParts[m_prefabsReading.back()].insert(path);
}

SceneObject* Resources::LoadPrefab(const std::string& path) {
    // Noted before the cache lookup, or a part that is already cached would be missing from the
    // list of the prefab now being read.
    NotePrefabUse(path);
    if (auto it = m_prefabs.find(path); it != m_prefabs.end()) return it->second;
    const std::string file = FindFile(path, {".prefab.json"});
    SceneObject* raw = nullptr;
    // Parts from an earlier reading are dropped, since the file may no longer name them.
    m_prefabParts[path].clear();
    if (file.empty()) {
        Log::Error("prefab not found: " + path);
    } else if (!m_prefabParser) {
        Log::Error("no prefab reader installed for: " + path);
    } else if (const auto text = ReadContentText(file)) {
        m_prefabsReading.push_back(path);
        auto obj = m_prefabParser(path, *text);
        m_prefabsReading.pop_back();
        if (obj) raw = m_templates.Add(std::move(obj));
    }
    // Failures are cached as null too, so each is logged once until ForgetPrefab clears the entry.
    m_prefabs[path] = raw;
    return raw;
}

std::vector<std::string> Resources::UsedPrefabs() const {
    std::set<std::string> used;
    std::vector<std::string> open(m_prefabsUsed.begin(), m_prefabsUsed.end());
    while (!open.empty()) {
        const std::string path = std::move(open.back());
        open.pop_back();
        // A prefab already visited isn't expanded again, so shared parts and loops end. If A holds
        // B and B holds C, starting from A alone gives A, B and C.
        if (!used.insert(path).second) continue;
        if (auto it = m_prefabParts.find(path); it != m_prefabParts.end())
            open.insert(open.end(), it->second.begin(), it->second.end());
    }
    return {used.begin(), used.end()};
}

void Resources::ForgetPrefab(const std::string& path) {
    std::set<std::string> forgotten{path};
    // Then every cached prefab that holds a forgotten one, until none is left to add.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [prefab, parts] : m_prefabParts) {
            if (forgotten.count(prefab)) continue;
            for (const std::string& part : parts)
                if (forgotten.count(part)) {
                    forgotten.insert(prefab);
                    grew = true;
                    break;
                }
        }
    }
    // Only the cache entries go; m_templates isn't touched. The part lists stay until LoadPrefab
    // reads each prefab again.
    for (const std::string& p : forgotten) m_prefabs.erase(p);
}

std::vector<std::string> Resources::ListFolder(const std::string& folder,
                                               const std::vector<std::string>& extensions) const {
    std::vector<std::string> names;
    // An empty folder name is allowed here and means the roots themselves.
    if (!folder.empty() && !IsSafePath(folder)) return names;
    std::error_code ec;
    for (const std::string& root : m_roots) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir, ec)) continue;
        for (auto& e : fs::directory_iterator(dir, ec)) {
            if (!e.is_regular_file(ec)) continue;
            const std::string fn = e.path().filename().string();
            for (auto& ext : extensions) {
                // The name must be longer than the extension, so a file called just ".png" is
                // skipped.
                if (fn.size() > ext.size() && fn.compare(fn.size() - ext.size(), ext.size(), ext) == 0) {
                    const std::string stem = fn.substr(0, fn.size() - ext.size());
                    // "a.svg" and "a.png", or the same name in two roots, give one entry; which
                    // file is used is settled by FindFile on loading.
                    if (std::find(names.begin(), names.end(), stem) == names.end()) names.push_back(stem);
                    break;
                }
            }
        }
    }
    std::sort(names.begin(), names.end());
    for (auto& n : names) n = folder.empty() ? n : folder + "/" + n;
    return names;
}

std::vector<Sprite*> Resources::LoadAllSprites(const std::string& folder) {
    std::vector<Sprite*> out;
    for (auto& p : ListFolder(folder, {".svg", ".png"}))
        if (Sprite* s = LoadSprite(p)) out.push_back(s);
    return out;
}

std::vector<AudioClip*> Resources::LoadAllAudioClips(const std::string& folder) {
    std::vector<AudioClip*> out;
    for (auto& p : ListFolder(folder, {".wav", ".ogg"}))
        if (AudioClip* c = LoadAudioClip(p)) out.push_back(c);
    return out;
}

Sprite* Resources::AddSprite(std::unique_ptr<Sprite> sprite) {
    // The sprite is kept here; growth of the vector moves only the owning pointers, so the
    // returned address stays good.
    m_madeSprites.push_back(std::move(sprite));
    return m_madeSprites.back().get();
}

// Takes a file path rather than a content path, and treats the image as not SVG, so only a PNG
// gets a natural size. Unlike LoadSprite it doesn't cache a miss: a file that appears later is
// found.
Sprite* Resources::FileSprite(const std::string& filePath) {
    if (auto it = m_fileSprites.find(filePath); it != m_fileSprites.end()) return it->second.get();
    std::error_code ec;
    if (!fs::is_regular_file(filePath, ec)) return nullptr;
    return (m_fileSprites[filePath] = NewSprite(filePath, filePath, false)).get();
}

}  // namespace Platform
