#pragma once
// Scripted runs: small text files, one step a line, '#' starts a comment.
//
//   tap @path                 press and release at the element's centre (two frames)
//   tap-if-shown @path        a tap when the element is switched on: first waits (up to 3 s)
//                             while it fades in, and does nothing when it is switched off or
//                             stays transparent (a prompt that only some launches show)
//   tap-whenever-shown @path  from here to the end of the run, before every touch step: when
//                             the element is switched on, it is waited for while it fades in,
//                             tapped, and waited for while it goes (a prompt that may come up
//                             at any time; no frames pass while it is not there)
//   press @path 1.5           press at the element's centre, hold for the seconds, release
//   drag @from @to 0.5        press at the centre of one element, move to the centre of the
//                             other over the seconds (one move a frame), release there
//   wait 1.0                  run frames for the seconds
//   key S                     the key goes down (one frame)
//   scene NAME                load a scene (a platform scene load: nothing is saved)
//   screenshot FILE.png       write the current frame
//   lang CODE                 switch the language of the run (through the runner's hook)
//   size 1024x768             resize the screen (through the runner's hook); canvases lay
//                             themselves out again for the new size
//   include rooms/kitchen.txt the steps of another script, here (a path relative to this
//                             script's folder; up to 8 scripts deep)
//
// Paths name elements from the scene root: "@/Canvas/Room/Cup" (the first name is a root
// object of the active scene or of the objects kept across loads). A step that names no
// element stops the run with an error naming the line, and so does a touch (tap, press, the
// start of a drag) on an element that is hidden (it or a parent switched off, or an opacity
// group above it at alpha 0) or covered (the topmost thing at its centre that takes touches is
// neither the element, a part of it, nor a thing that holds it): a child could not touch it.
#include <functional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace Platform {

class SceneObject;
class World;

struct ScriptStep {
    enum class Kind { Tap, TapIfShown, TapWheneverShown, Press, Drag, Wait, Key, Scene, Screenshot, Lang, Size };
    Kind kind = Kind::Wait;
    std::string file;     // the script file the step is in (an included one, or the run's)
    int line = 0;         // 1-based line in that file
    std::string target;   // element path, scene name, screenshot file or language code
    std::string target2;  // drag destination
    float seconds = 0.f;
    Key key = Key::Unknown;
    int width = 0, height = 0;  // of a size step, in pixels
};

struct Script {
    std::string fileName;  // for messages
    std::vector<ScriptStep> steps;
};

// A screen size "WxH" (each 16 to 8192 pixels); false when it is not one.
bool ParseScreenSize(const std::string& text, int& width, int& height);

// Reads a script; false with error "FILE:LINE: what is wrong" at the first bad line (also of
// an included script). Included files are looked up next to fileName.
bool ParseScript(const std::string& text, const std::string& fileName, Script& out, std::string& error);
// Reads a script file as ParseScript does; false with error when it cannot be read.
bool LoadScript(const std::string& file, Script& out, std::string& error);

// The object a path ("@/Canvas/Main/Cup", from a root of the running scene or of the objects
// kept across loads) names; none when it names nothing.
SceneObject* FindElement(World& world, const std::string& path);
// The screen point at the centre of the element a path names; false when it names nothing.
bool ElementCentre(World& world, const std::string& path, Vector2& out);
// The screen point at the centre of an object's element.
Vector2 ElementCentre(const SceneObject& obj);
// Why a child could not touch the object at its centre ("is hidden ...", "is covered by ...");
// empty when it can be touched.
std::string TouchProblem(World& world, const SceneObject& obj);

class ScriptRunner {
public:
    struct Hooks {
        // Runs one frame (input, update, draw) with the world's time step.
        std::function<void()> step{};
        // Writes the current frame to the named file (a plain file name ending in ".png");
        // false when it could not be written.
        std::function<bool(const std::string& file)> screenshot{};
        // Seconds of one frame, to turn the steps' seconds into frames.
        float dt = 1.f / 60.f;
        // Switches the language to the code; false with a message in error when it cannot.
        // Without it, a lang step fails.
        std::function<bool(const std::string& code, std::string& error)> lang{};
        // Resizes the screen to width x height pixels; false with a message in error when it
        // cannot. Without it, a size step fails.
        std::function<bool(int width, int height, std::string& error)> size{};
        // Set: a step that names no element, a touch that a child could not make or a scene that
        // does not load is handed to it ("FILE:LINE: ...") and skipped, and the run goes on, so
        // that one run finds every such step of a script.
        std::function<void(const std::string& problem)> report{};
        // Set: asked before every frame; true ends the run there (the window was closed, a
        // terminate signal came), which is not a failure. No frame or screenshot follows.
        std::function<bool()> quit{};
    };

    ScriptRunner(World& world, Hooks hooks) : m_world(world), m_hooks(std::move(hooks)) {}
    // Runs every step in order; false with error "FILE:LINE: ..." at the step that failed.
    bool Run(const Script& script, std::string& error);
    // Screenshot files written, in order.
    const std::vector<std::string>& Screenshots() const { return m_screenshots; }
    // The quit hook ended the run.
    bool Quit() const { return m_quit; }

private:
    int FramesFor(float seconds) const;
    void Frames(int n);
    void TapAt(Vector2 point);  // press and release, a frame each
    // The element at the path after frames while it is switched on but not fully shown (up to
    // 3 s); none when the path names nothing.
    SceneObject* WaitWhileFadingIn(const std::string& path);
    // Taps every tap-whenever-shown element that is shown and waits for it to go.
    void AnswerShown();
    World& m_world;
    Hooks m_hooks;
    std::vector<std::string> m_screenshots;
    bool m_quit = false;
    std::vector<std::string> m_answers;  // paths of the tap-whenever-shown steps met so far, in order
};

}  // namespace Platform
