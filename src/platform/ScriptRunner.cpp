#include "platform/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/ElementRect.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/WholeFile.h"
#include "platform/World.h"

namespace Platform {

namespace {

bool ParseSeconds(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v) || v < 0.f || v > 3600.f) return false;
    out = v;
    return true;
}

bool ParseDimension(const std::string& s, int& out) {
    if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    const int v = std::atoi(s.c_str());
    if (v < 16 || v > 8192) return false;
    out = v;
    return true;
}

bool IsPath(const std::string& word) { return word.size() > 1 && word[0] == '@'; }

// A plain file name the system can make: 255 bytes at most.
bool IsScreenshotName(const std::string& name) {
    if (name.size() < 5 || name.size() > 255 || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name[0] == '.')
        return false;
    std::string ext = name.substr(name.size() - 4);
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ext == ".png";
}

}  // namespace

SceneObject* FindElement(World& world, const std::string& path) {
    std::string p = path.substr(1);  // without '@'
    while (!p.empty() && p.front() == '/') p.erase(0, 1);
    if (p.empty()) return nullptr;
    const auto slash = p.find('/');
    const std::string rootName = p.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : p.substr(slash + 1);
    for (ObjectList* list : {&world.Scenes().ActiveScene(), &world.Scenes().Kept()}) {
        for (auto& root : list->Objects()) {
            if (root->IsDestroyed() || root->Name() != rootName) continue;
            SceneObject* found = rest.empty() ? root.get() : root->Find(rest);
            if (found && !found->IsDestroyed()) return found;
        }
    }
    return nullptr;
}

bool ParseScreenSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseDimension(text.substr(0, x), w) || !ParseDimension(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

namespace {

constexpr int kMaxIncludeDepth = 8;

bool ReadFile(const std::string& file, std::string& text) {
    WholeFile read = ReadWholeFile(file);
    if (!read.Ok()) return false;
    text = std::move(read.bytes);
    return true;
}

bool ParseSteps(const std::string& text, const std::string& fileName, int depth, std::vector<ScriptStep>& out,
                std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        ScriptStep step;
        step.file = fileName;
        step.line = lineNo;
        const std::string& cmd = w[0];
        const std::size_t args = w.size() - 1;
        if (cmd == "tap") {
            if (args != 1 || !IsPath(w[1])) return fail("expected: tap @path");
            step.kind = ScriptStep::Kind::Tap;
            step.target = w[1];
        } else if (cmd == "press") {
            if (args != 2 || !IsPath(w[1]) || !ParseSeconds(w[2], step.seconds)) return fail("expected: press @path SECONDS");
            step.kind = ScriptStep::Kind::Press;
            step.target = w[1];
        } else if (cmd == "drag") {
            if (args != 3 || !IsPath(w[1]) || !IsPath(w[2]) || !ParseSeconds(w[3], step.seconds))
                return fail("expected: drag @from @to SECONDS");
            step.kind = ScriptStep::Kind::Drag;
            step.target = w[1];
            step.target2 = w[2];
        } else if (cmd == "wait") {
            if (args != 1 || !ParseSeconds(w[1], step.seconds)) return fail("expected: wait SECONDS");
            step.kind = ScriptStep::Kind::Wait;
        } else if (cmd == "key") {
            if (args != 1) return fail("expected: key NAME");
            step.kind = ScriptStep::Kind::Key;
            step.key = KeyFromName(w[1]);
            if (step.key == Key::Unknown) return fail("unknown key: " + w[1]);
        } else if (cmd == "scene") {
            if (args != 1) return fail("expected: scene NAME");
            step.kind = ScriptStep::Kind::Scene;
            step.target = w[1];
        } else if (cmd == "screenshot") {
            if (args != 1 || !IsScreenshotName(w[1])) return fail("expected: screenshot FILE.png (a plain file name)");
            step.kind = ScriptStep::Kind::Screenshot;
            step.target = w[1];
        } else if (cmd == "lang") {
            if (args != 1) return fail("expected: lang CODE");
            step.kind = ScriptStep::Kind::Lang;
            step.target = w[1];
        } else if (cmd == "include") {
            if (args != 1) return fail("expected: include FILE");
            if (depth >= kMaxIncludeDepth) return fail("scripts included more than " + std::to_string(kMaxIncludeDepth) + " deep");
            const std::string file = (std::filesystem::path(fileName).parent_path() / w[1]).string();
            std::string included;
            if (!ReadFile(file, included)) return fail("script not found: " + file);
            if (!ParseSteps(included, file, depth + 1, out, error)) return false;
            continue;
        } else if (cmd == "size") {
            if (args != 1 || !ParseScreenSize(w[1], step.width, step.height))
                return fail("expected: size WxH (16 to 8192 pixels each), e.g. size 1024x768");
            step.kind = ScriptStep::Kind::Size;
        } else {
            return fail("unknown step: " + cmd);
        }
        out.push_back(std::move(step));
    }
    return true;
}

}  // namespace

bool ParseScript(const std::string& text, const std::string& fileName, Script& out, std::string& error) {
    out.fileName = fileName;
    out.steps.clear();
    return ParseSteps(text, fileName, 0, out.steps, error);
}

bool LoadScript(const std::string& file, Script& out, std::string& error) {
    std::string text;
    if (!ReadFile(file, text)) {
        error = "script not found: " + file;
        return false;
    }
    return ParseScript(text, file, out, error);
}

bool ElementCentre(World& world, const std::string& path, Vector2& out) {
    SceneObject* obj = FindElement(world, path);
    if (!obj || !obj->GetRect()) return false;
    out = ElementCentre(*obj);
    return true;
}

Vector2 ElementCentre(const SceneObject& obj) {
    const Rect r = obj.GetRect()->LocalRect();
    return obj.GetRect()->WorldMatrix().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

int ScriptRunner::FramesFor(float seconds) const {
    const float dt = m_hooks.dt > 0.f ? m_hooks.dt : 1.f / 60.f;
    return static_cast<int>(std::ceil(seconds / dt - 1e-4f));
}

void ScriptRunner::Frames(int n) {
    for (int i = 0; i < n && !m_quit; ++i) {
        if (m_hooks.quit && m_hooks.quit()) m_quit = true;
        else m_hooks.step();
    }
}

bool ScriptRunner::Run(const Script& script, std::string& error) {
    for (const ScriptStep& s : script.steps) {
        if (m_quit) break;
        const std::string at = (s.file.empty() ? script.fileName : s.file) + ":" + std::to_string(s.line) + ": ";
        auto fail = [&](const std::string& what) {
            error = at + what;
            return false;
        };
        // A step that names nothing: the end of the run, or reported and passed over.
        auto namesNothing = [&](const std::string& what) {
            if (!m_hooks.report) return fail(what);
            m_hooks.report(at + what);
            return true;
        };
        Vector2 from, to;
        std::string missing;
        if (!s.target.empty() && IsPath(s.target) && !ElementCentre(m_world, s.target, from)) missing = s.target;
        else if (!s.target2.empty() && !ElementCentre(m_world, s.target2, to)) missing = s.target2;
        if (!missing.empty()) {
            if (!namesNothing("no element at " + missing)) return false;
            continue;
        }
        switch (s.kind) {
            case ScriptStep::Kind::Tap:
                m_world.QueuePointerDown(from);
                Frames(1);
                m_world.QueuePointerUp(from);
                Frames(1);
                break;
            case ScriptStep::Kind::Press:
                m_world.QueuePointerDown(from);
                Frames(1);
                Frames(FramesFor(s.seconds));
                m_world.QueuePointerUp(from);
                Frames(1);
                break;
            case ScriptStep::Kind::Drag: {
                m_world.QueuePointerDown(from);
                Frames(1);
                const int n = std::max(1, FramesFor(s.seconds));
                for (int i = 1; i <= n; ++i) {
                    m_world.QueuePointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
                    Frames(1);
                }
                m_world.QueuePointerUp(to);
                Frames(1);
                break;
            }
            case ScriptStep::Kind::Wait:
                Frames(FramesFor(s.seconds));
                break;
            case ScriptStep::Kind::Key:
                m_world.QueueKeyDown(s.key);
                Frames(1);
                break;
            case ScriptStep::Kind::Scene:
                m_world.Scenes().LoadScene(s.target);
                Frames(1);
                if (!m_quit && m_world.Scenes().ActiveSceneName() != s.target && !namesNothing("scene could not be loaded: " + s.target))
                    return false;
                break;
            case ScriptStep::Kind::Screenshot:
                if (!m_hooks.screenshot || !m_hooks.screenshot(s.target)) return fail("screenshot could not be written: " + s.target);
                m_screenshots.push_back(s.target);
                break;
            case ScriptStep::Kind::Lang: {
                if (!m_hooks.lang) return fail("this run cannot switch languages");
                std::string why;
                if (!m_hooks.lang(s.target, why)) return fail(why);
                Frames(1);
                break;
            }
            case ScriptStep::Kind::Size: {
                if (!m_hooks.size) return fail("this run cannot resize its screen");
                std::string why;
                if (!m_hooks.size(s.width, s.height, why)) return fail(why);
                Frames(1);
                break;
            }
        }
    }
    return true;
}

}  // namespace Platform
