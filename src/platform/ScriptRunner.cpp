/*
 * Turns the text of a script into a flat list of steps and then plays that list against a running
 * world as queued pointer and key input. Parsing settles each step's form, so playing mostly has
 * to deal with elements that are absent, hidden or covered. Paths are looked up afresh when a step
 * needs them, because each frame may move, create or destroy objects. Time passes through one
 * frame loop that asks the quit hook first; once that says yes, the flag stays set, later waits
 * run no frames, and the run ends as a success.
 */
#include "platform/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/DrawList.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/WholeFile.h"
#include "platform/World.h"

namespace Platform {

namespace {

// The whole word must be a number: "1.5s" leaves the end pointer on 's' and is refused. The finite
// test keeps out "inf" and "nan", which strtof accepts. out is written only on success.
bool ParseSeconds(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v) || v < 0.f || v > 3600.f) return false;
    out = v;
    return true;
}

bool ParseDimension(const std::string& s, int& out) {
    // At most four digits reach atoi, so it cannot overflow, and signs or blanks are refused here.
    // "0016" passes and counts as 16.
    if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    const int v = std::atoi(s.c_str());
    if (v < 16 || v > 8192) return false;
    out = v;
    return true;
}

// A lone "@" is no path. "@/" passes here but names nothing in FindElement.
bool IsPath(const std::string& word) { return word.size() > 1 && word[0] == '@'; }

// A plain file name the system can make: 255 bytes at most.
bool IsScreenshotName(const std::string& name) {
    // Five characters are the least that leave a name before ".png". Refusing separators and a
    // leading dot keeps the file in one folder and rules out "..".
    if (name.size() < 5 || name.size() > 255 || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name[0] == '.')
        return false;
    // The ending is compared in lower case, so "Cup.PNG" passes; the name itself keeps its case.
    std::string ext = name.substr(name.size() - 4);
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ext == ".png";
}

}  // namespace

// The path needs at least one character, since the first is dropped unchecked. For
// "@/Canvas/Room/Cup" the root name is "Canvas" and the rest "Room/Cup"; for "@/Canvas" the rest
// is empty and the root itself is the answer.
SceneObject* FindElement(World& world, const std::string& path) {
    std::string p = path.substr(1);  // without '@'
    while (!p.empty() && p.front() == '/') p.erase(0, 1);
    if (p.empty()) return nullptr;
    const auto slash = p.find('/');
    const std::string rootName = p.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : p.substr(slash + 1);
    // The active scene comes before the kept objects, so it wins when both have a match. Roots may
    // share a name: when the rest is not found under one, the search goes on with the next.
    for (ObjectList* list : {&world.Scenes().ActiveScene(), &world.Scenes().Kept()}) {
        for (auto& root : list->Objects()) {
            if (root->IsDestroyed() || root->Name() != rootName) continue;
            SceneObject* found = rest.empty() ? root.get() : root->Find(rest);
            if (found && !found->IsDestroyed()) return found;
        }
    }
    return nullptr;
}

namespace {

// The product of the enabled opacity groups on the object and above it; 0 when it or a parent
// is switched off.
float ShownAlpha(const SceneObject& obj) {
    // Groups multiply up to the root: 0.5 on the object and 0.5 on a parent give 0.25. A disabled
    // group counts as 1.
    if (!obj.ActiveInHierarchy()) return 0.f;
    float alpha = 1.f;
    for (const SceneObject* o = &obj; o; o = o->Parent())
        for (const OpacityGroup* g : o->GetComponents<OpacityGroup>())
            if (g->enabled) alpha *= g->alpha;
    return alpha;
}

// An object counts as within itself, and a null inner gives false.
bool IsWithin(const SceneObject* inner, const SceneObject& outer) {
    for (; inner; inner = inner->Parent())
        if (inner == &outer) return true;
    return false;
}

// Whether the object or a part of it takes touches itself; one that does not (an empty mark)
// is a place, and whatever lies there takes the touch.
bool TakesTouches(const SceneObject& obj) {
    for (const Graphic* g : obj.GetComponentsInDescendants<Graphic>())
        if (g->enabled && g->catchesTouches) return true;
    return false;
}

// Half faded already counts as shown; WaitWhileFadingIn is what holds out for full alpha.
bool IsShown(const SceneObject& obj) { return ShownAlpha(obj) > 0.f; }

// TapWheneverShown is left out because it only registers a path and touches nothing at its own
// place in the script.
bool IsTouch(ScriptStep::Kind k) {
    return k == ScriptStep::Kind::Tap || k == ScriptStep::Kind::TapIfShown || k == ScriptStep::Kind::Press ||
           k == ScriptStep::Kind::Drag;
}

constexpr float kFadeWait = 3.f;  // seconds an element that may be shown is waited for, coming and going
constexpr int kAnswerRounds = 4;  // prompts answered before one touch, at most (one may bring the next)

}  // namespace

std::string TouchProblem(World& world, const SceneObject& obj) {
    // ShownAlpha would also give 0 here; testing this first lets the message tell a switched-off
    // object from a transparent one.
    if (!obj.ActiveInHierarchy()) return "is hidden: it or a parent is switched off";
    if (ShownAlpha(obj) <= 0.f) return "is hidden: an opacity group on it or above it is at alpha 0";
    if (!TakesTouches(obj)) return {};
    // The hit may lie inside the object (a label on a button) or hold it (a panel around it), so
    // both directions are tested. No hit at all is not treated as a cover. The object needs a rect
    // from here on, as its centre is taken.
    const Graphic* hit = HitTestGraphic(world, ElementCentre(obj));
    if (hit && hit->Owner() && !IsWithin(hit->Owner(), obj) && !IsWithin(&obj, *hit->Owner()))
        return "is covered by @" + hit->Owner()->Path();
    return {};
}

bool ParseScreenSize(const std::string& text, int& width, int& height) {
    // The split is at the first 'x': "1024x768" gives "1024" and "768". A second 'x' lands in the
    // height and fails the digit test. Both outputs stay untouched unless both halves are good.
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

// Included scripts recurse into the same list, so their steps land exactly where the include line
// stood. On failure the list keeps the steps read before the bad line.
bool ParseSteps(const std::string& text, const std::string& fileName, int depth, std::vector<ScriptStep>& out,
                std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // The cut is made wherever '#' stands, even inside a word, so no name in a script can
        // contain one.
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        // Blank and comment lines have been counted already, which keeps the line numbers in
        // messages right.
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
        if (cmd == "tap" || cmd == "tap-if-shown" || cmd == "tap-whenever-shown") {
            if (args != 1 || !IsPath(w[1])) return fail("expected: " + cmd + " @path");
            step.kind = cmd == "tap"            ? ScriptStep::Kind::Tap
                        : cmd == "tap-if-shown" ? ScriptStep::Kind::TapIfShown
                                                : ScriptStep::Kind::TapWheneverShown;
            step.target = w[1];
        } else if (cmd == "press") {
            // The count is tested first, so w[1] and w[2] exist by the time they are read. The
            // seconds go straight into the step, which is dropped if the line fails.
            if (args != 2 || !IsPath(w[1]) || !ParseSeconds(w[2], step.seconds))
                return fail("expected: press @path SECONDS");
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
            // The run's own script is depth 0, so files at depths 0 to 7 may include and one at
            // depth 8 may not. This also ends a script that includes itself.
            if (depth >= kMaxIncludeDepth)
                return fail("scripts included more than " + std::to_string(kMaxIncludeDepth) + " deep");
            // The folder is that of the file holding the include line: "a/main.txt" including
            // "rooms/k.txt" reads "a/rooms/k.txt". An absolute path replaces the folder.
            const std::string file = (std::filesystem::path(fileName).parent_path() / w[1]).string();
            std::string included;
            if (!ReadFile(file, included)) return fail("script not found: " + file);
            // The inner call has already set an error with its own file and line, so it is passed
            // up unchanged.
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

// Old steps are cleared first, so a Script can be used again.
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

// An element without a rect has no centre and gives false too.
bool ElementCentre(World& world, const std::string& path, Vector2& out) {
    SceneObject* obj = FindElement(world, path);
    if (!obj || !obj->GetRect()) return false;
    out = ElementCentre(*obj);
    return true;
}

// The object must have a rect; the overload that takes a path checks this first. The centre is
// taken in local space and then transformed: x -50 and width 100 give local x 0, wherever the
// pivot lies.
Vector2 ElementCentre(const SceneObject& obj) {
    const Rect r = obj.GetRect()->LocalRect();
    return obj.GetRect()->WorldMatrix().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

// Part frames round up: at 60 frames a second 0.51 s is 30.6, so 31 frames. The small subtraction
// absorbs float error, or a quotient of 30.00001 would cost an extra frame. Zero seconds give 0
// frames, and a dt of zero or less falls back to 1/60 instead of being divided by.
int ScriptRunner::FramesFor(float seconds) const {
    const float dt = m_hooks.dt > 0.f ? m_hooks.dt : 1.f / 60.f;
    return static_cast<int>(std::ceil(seconds / dt - 1e-4f));
}

// The step hook is called unchecked, so it must be set.
void ScriptRunner::Frames(int n) {
    for (int i = 0; i < n && !m_quit; ++i) {
        if (m_hooks.quit && m_hooks.quit()) m_quit = true;
        else m_hooks.step();
    }
}

// Press and release are queued a frame apart, so the world does not get both in the same frame.
void ScriptRunner::TapAt(Vector2 point) {
    m_world.QueuePointerDown(point);
    Frames(1);
    m_world.QueuePointerUp(point);
    Frames(1);
}

// The path is looked up again after each frame, since that frame may have destroyed the object. An
// element that settles at alpha 0.5 uses up the whole wait and is still returned, so callers test
// IsShown themselves.
SceneObject* ScriptRunner::WaitWhileFadingIn(const std::string& path) {
    SceneObject* obj = FindElement(m_world, path);
    for (int n = FramesFor(kFadeWait); !m_quit && obj && obj->ActiveInHierarchy() && ShownAlpha(*obj) < 1.f && n > 0;
         --n) {
        Frames(1);
        obj = FindElement(m_world, path);
    }
    return obj;
}

// Another round follows only if something was tapped, because closing one prompt may uncover or
// bring another. With A listed first but covered by B, round one passes A over and taps B, and
// round two taps A.
void ScriptRunner::AnswerShown() {
    for (int round = 0; round < kAnswerRounds && !m_quit; ++round) {
        bool answered = false;
        for (const std::string& path : m_answers) {
            SceneObject* obj = WaitWhileFadingIn(path);
            if (!obj || !IsShown(*obj) || !TouchProblem(m_world, *obj).empty()) continue;
            TapAt(ElementCentre(*obj));
            // The wait ends early once the element is gone or no longer shown, so the touch that
            // follows does not land on a prompt still fading out.
            for (int n = FramesFor(kFadeWait); n > 0 && (obj = FindElement(m_world, path)) && IsShown(*obj); --n)
                Frames(1);
            answered = true;
        }
        if (!answered) return;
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
            // The result tells the caller whether to go on: false ends the run with the error set,
            // true means the problem was reported and the step is to be skipped.
            if (!m_hooks.report) return fail(what);
            m_hooks.report(at + what);
            return true;
        };
        if (s.kind == ScriptStep::Kind::TapWheneverShown) {
            // A path is kept once, so repeating the step does not make a round try it twice.
            if (std::find(m_answers.begin(), m_answers.end(), s.target) == m_answers.end())
                m_answers.push_back(s.target);
            continue;
        }
        // Prompts are answered before anything is measured, since answering runs frames in which
        // elements may move or vanish.
        if (IsTouch(s.kind)) AnswerShown();
        if (s.kind == ScriptStep::Kind::TapIfShown) {
            // Switched on: waited for while it fades in. Not there, switched off or still
            // transparent: passed over.
            const SceneObject* obj = WaitWhileFadingIn(s.target);
            if (!obj || !IsShown(*obj)) continue;
        }
        Vector2 from, to;
        std::string missing;
        // The target field also holds scene names, files and language codes, so only one that
        // starts with '@' is measured. Both ends of a drag are fixed here, before the press; an
        // element that moves during the drag is not followed.
        if (!s.target.empty() && IsPath(s.target) && !ElementCentre(m_world, s.target, from)) missing = s.target;
        else if (!s.target2.empty() && !ElementCentre(m_world, s.target2, to)) missing = s.target2;
        if (!missing.empty()) {
            if (!namesNothing("no element at " + missing)) return false;
            continue;
        }
        // No frame has run since the centre was measured, so the lookup finds the element again. A
        // drag is checked at its start only.
        if (IsTouch(s.kind)) {
            // Refused, as a child's finger could not do it either.
            if (const std::string why = TouchProblem(m_world, *FindElement(m_world, s.target)); !why.empty()) {
                if (!namesNothing(s.target + " " + why)) return false;
                continue;
            }
        }
        switch (s.kind) {
            case ScriptStep::Kind::Tap:
            case ScriptStep::Kind::TapIfShown: TapAt(from); break;
            case ScriptStep::Kind::TapWheneverShown: break;
            case ScriptStep::Kind::Press:
                // The hold comes on top of the press and release frames: 1.5 s at 60 frames a
                // second is 1 + 90 + 1 frames.
                m_world.QueuePointerDown(from);
                Frames(1);
                Frames(FramesFor(s.seconds));
                m_world.QueuePointerUp(from);
                Frames(1);
                break;
            case ScriptStep::Kind::Drag: {
                m_world.QueuePointerDown(from);
                Frames(1);
                // At least one move, so a drag of 0 s still reaches its end and nothing is divided
                // by zero. With 0.5 s at 60 frames a second, move 1 goes 1/30 of the way and move
                // 30 lands on the end point.
                const int n = std::max(1, FramesFor(s.seconds));
                for (int i = 1; i <= n; ++i) {
                    m_world.QueuePointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
                    Frames(1);
                }
                m_world.QueuePointerUp(to);
                Frames(1);
                break;
            }
            case ScriptStep::Kind::Wait: Frames(FramesFor(s.seconds)); break;
            case ScriptStep::Kind::Key:
                m_world.QueueKeyDown(s.key);
                Frames(1);
                break;
            case ScriptStep::Kind::Scene:
                m_world.Scenes().LoadScene(s.target);
                Frames(1);
                // The name is compared only after a frame has run; when the quit hook stopped that
                // frame, the load is not judged.
                if (!m_quit && m_world.Scenes().ActiveSceneName() != s.target &&
                    !namesNothing("scene could not be loaded: " + s.target))
                    return false;
                break;
            case ScriptStep::Kind::Screenshot:
                // No frame is run first, so the picture shows the state the previous step left. A
                // failure here ends the run even when a report hook is set, as it does for lang
                // and size.
                if (!m_hooks.screenshot || !m_hooks.screenshot(s.target))
                    return fail("screenshot could not be written: " + s.target);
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
                // Later touches measure their centres anew, so they follow the layout at the new
                // size.
                if (!m_hooks.size(s.width, s.height, why)) return fail(why);
                Frames(1);
                break;
            }
        }
    }
    // Also reached when the run was quit; Quit() tells the two apart.
    return true;
}

}  // namespace Platform
