#pragma once
// The path of the field a reader is at, for its messages: "m_sceneData[2].m_saveables[0].id".
// A reader keeps a stack of frames, one per record or list it is inside (the first one the
// root); each frame's `name` is the field it belongs to (none for a list element).
#include <string>

namespace Brisolen::Scene {

// listIndex(frame): the index of the element being read when the frame is a list, else -1.
template <class Frames, class ListIndex>
std::string FieldPath(const Frames& stack, const char* name, ListIndex listIndex) {
    std::string path;
    auto step = [&](const auto& parent, const char* field) {
        if (const long index = listIndex(parent); index >= 0) {
            path += '[';
            path += std::to_string(index);
            path += ']';
        } else if (field) {
            if (!path.empty()) path += '.';
            path += field;
        }
    };
    for (std::size_t i = 1; i < stack.size(); ++i) step(stack[i - 1], stack[i].name);
    step(stack.back(), name);
    return path;
}

}  // namespace Brisolen::Scene
