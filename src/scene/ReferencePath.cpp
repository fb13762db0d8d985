/*
 * Checks the form of "@" reference paths and follows them through the object tree one part at a
 * time. The walk is either at an object or at the scene root, which has no object of its own, and
 * names are matched exactly.
 */
#include "scene/ReferencePath.h"

#include "platform/SceneObject.h"

namespace Brisolen::Scene {

bool IsReferencePath(std::string_view t) {
    // A lone "@" is refused, so there is a character to look at after the prefix, here and in
    // ResolveReferencePath.
    if (t.size() < 2 || t[0] != '@') return false;
    t.remove_prefix(1);
    return t[0] == '/' || t == "." || t == ".." || t.starts_with("./") || t.starts_with("../");
}

Platform::SceneObject* ResolveReferencePath(std::string_view text, Platform::SceneObject* holder,
                                            const std::vector<Platform::SceneObject*>& roots) {
    if (!IsReferencePath(text)) return nullptr;
    std::string_view rest = text.substr(1);
    // cur none with atSceneRoot: the scene root, whose children are the root objects.
    Platform::SceneObject* cur = holder;
    bool atSceneRoot = rest[0] == '/';
    if (atSceneRoot) cur = nullptr;
    else if (!holder) return nullptr;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Skips the empty part before a leading slash, and doubled or trailing slashes.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (atSceneRoot) return nullptr;
            cur = cur->Parent();
            // From root object A, "@../B" steps up to the scene root and then finds B among roots.
            atSceneRoot = cur == nullptr;
            continue;
        }
        Platform::SceneObject* next = nullptr;
        if (atSceneRoot) {
            // The first object wins when siblings share a name.
            for (Platform::SceneObject* r : roots)
                if (r->Name() == part) {
                    next = r;
                    break;
                }
        } else {
            for (auto& ch : cur->Children())
                if (ch->Name() == part) {
                    next = ch.get();
                    break;
                }
        }
        if (!next) return nullptr;
        cur = next;
        atSceneRoot = false;
    }
    // "@/" alone ends at the scene root and so names no object.
    return atSceneRoot ? nullptr : cur;
}

}  // namespace Brisolen::Scene
