#pragma once
// Mistakes in what a designer wrote (a scene or prefab file, a component's fields), found while
// a file is read or while its objects wake and play. Every one is one log line of the same
// shape, so that a designer can go straight to the place:
//
//   scenes/kitchen.scene.json: /Canvas/Room/Cup: ZrlDragDrop.m_dropTarget: is not set; point it at the object that
//   takes the drop
//
// Play goes on; the component or field concerned does nothing.
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Component;
class SceneObject;

struct DesignerError {
    std::string file;        // "scenes/kitchen.scene.json"
    std::string objectPath;  // "/Canvas/Cup" (empty: the file as a whole)
    std::string component;   // the component type, "rect", or empty
    std::string field;       // "m_beginEv.m_eventId", or empty
    std::string problem;     // what is wrong
    std::string fix;         // what to do about it, or empty
    // The JSON text of what the reader left out because of this mistake (an unknown field's
    // value, a component entry of no known type), or empty: tools use it to tell which later
    // complaints only follow from this one.
    std::string leftOut = {};

    // "file: /path: Component.field: problem; fix" (empty parts left out)
    std::string Message() const;
};

// Logs the mistake as one error line and hands it to every DesignerErrorCapture alive.
void ReportDesignerError(const DesignerError& e);

// A component's own mistake, found as it wakes or plays: the file and object path are those of
// the object it sits on. field: "m_border", "m_tapData[2]", or empty for the component as a whole.
void ReportDesignerError(const Component& c, std::string_view field, std::string problem, std::string fix = "");

// A mistake found on an object by something that is not one of its components (a helper, a
// tween record): component names what the designer wrote, "Tween 'tw_open'" for example.
void ReportDesignerError(const SceneObject* obj, std::string component, std::string field, std::string problem,
                         std::string fix = "");

// The file an object was read from, for messages: its scene's file, or empty when not known.
std::string SourceFileOf(const SceneObject& obj);

// Collects the designer errors reported while it lives (nested captures each see every one).
class DesignerErrorCapture {
public:
    explicit DesignerErrorCapture(std::vector<DesignerError>* into);
    ~DesignerErrorCapture();
    DesignerErrorCapture(const DesignerErrorCapture&) = delete;
    DesignerErrorCapture& operator=(const DesignerErrorCapture&) = delete;

private:
    std::vector<DesignerError>* m_into;
};

}  // namespace Platform
