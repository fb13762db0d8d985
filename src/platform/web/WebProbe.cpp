// What the page's test (make web-test) reads of the running game, the same lookups the
// headless scripts use: where an element is, which scene runs, how long frames take. They only
// read; a page without a test never calls them.
#include <emscripten.h>

#include <functional>
#include <string>

#include "platform/ScriptRunner.h"
#include "platform/World.h"

extern "C" {

// The centre of the element a path ("@/Canvas/Main/Cup") names, in screen pixels with y up,
// into xy[0], xy[1]; 0 when it names nothing that is shown (or no game runs).
EMSCRIPTEN_KEEPALIVE int brisolen_element_centre(const char* path, float* xy) {
    Platform::World* world = Platform::World::Current();
    Platform::Vector2 p;
    Platform::SceneObject* obj = world ? Platform::FindElement(*world, path) : nullptr;
    if (!obj || !obj->ActiveInHierarchy() || !Platform::ElementCentre(*world, path, p)) return 0;
    xy[0] = p.x;
    xy[1] = p.y;
    return 1;
}

// The screen's height in pixels (to turn y up into the page's y down); 0 when no game runs.
EMSCRIPTEN_KEEPALIVE int brisolen_screen_height() {
    Platform::World* world = Platform::World::Current();
    return world ? world->ScreenHeight() : 0;
}

EMSCRIPTEN_KEEPALIVE int brisolen_screen_width() {
    Platform::World* world = Platform::World::Current();
    return world ? world->ScreenWidth() : 0;
}

// The path ("/Canvas/Main/Table/Cup") of the first shown object with that name, depth first in
// the running scene, then in the objects kept across loads; "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* brisolen_object_path(const char* name) {
    static std::string path;
    path.clear();
    Platform::World* world = Platform::World::Current();
    if (!world) return path.c_str();
    std::function<bool(const Platform::SceneObject&)> find = [&](const Platform::SceneObject& obj) {
        if (!obj.ActiveInHierarchy()) return false;
        if (obj.Name() == name) {
            path = obj.Path();
            return true;
        }
        for (const auto& child : obj.Children())
            if (find(*child)) return true;
        return false;
    };
    for (Platform::ObjectList* list : {&world->Scenes().ActiveScene(), &world->Scenes().Kept()})
        for (const auto& root : list->Objects())
            if (find(*root)) return path.c_str();
    return path.c_str();
}

// The running scene's name ("" before the first).
EMSCRIPTEN_KEEPALIVE const char* brisolen_scene() {
    static std::string name;
    Platform::World* world = Platform::World::Current();
    name = world ? world->Scenes().ActiveSceneName() : std::string();
    return name.c_str();
}
}
