/*
 * Turns a designer's mistake into one line of text, logs it and copies it to the captures alive.
 * The other ReportDesignerError overloads fill in file, path and component, and end in the one
 * taking a DesignerError. Captures form a stack shared by the program, so they must end in reverse
 * order of their start.
 */
#include "platform/DesignerError.h"

#include <cassert>

#include "platform/Component.h"
#include "platform/Log.h"

namespace Platform {

namespace {

// The lists of the captures alive, innermost last. Reads and play run on the main thread.
std::vector<std::vector<DesignerError>*>& Captures() {
    static std::vector<std::vector<DesignerError>*> lists;
    return lists;
}

}  // namespace

std::string DesignerError::Message() const {
    std::string m = file;
    auto add = [&m](const std::string& part) {
        if (part.empty()) return;
        if (!m.empty()) m += ": ";
        m += part;
    };
    add(objectPath);
    std::string where = component;
    // "rect" and "size" give "rect.size"; without a component the field stands alone.
    if (!field.empty()) where += (where.empty() ? "" : ".") + field;
    add(where);
    add(problem);
    if (!fix.empty()) m += "; " + fix;
    return m;
}

void ReportDesignerError(const DesignerError& e) {
    Log::Error(e.Message());
    for (auto* list : Captures())
        if (list) list->push_back(e);
}

void ReportDesignerError(const Component& c, std::string_view field, std::string problem, std::string fix) {
    ReportDesignerError(c.Owner(), c.TypeName(), std::string(field), std::move(problem), std::move(fix));
}

void ReportDesignerError(const SceneObject* obj, std::string component, std::string field, std::string problem,
                         std::string fix) {
    // Without an object, file and path stay empty and Message leaves them out.
    ReportDesignerError({obj ? SourceFileOf(*obj) : std::string(), obj ? obj->Path() : std::string(),
                         std::move(component), std::move(field), std::move(problem), std::move(fix)});
}

std::string SourceFileOf(const SceneObject& obj) {
    const ObjectList* list = obj.Container();
    return list ? list->file : std::string();
}

DesignerErrorCapture::DesignerErrorCapture(std::vector<DesignerError>* into) : m_into(into) {
    // A null list is pushed too, so that the destructor's pop always has its match; reporting
    // skips it. A real list must outlive the capture.
    Captures().push_back(into);
}

DesignerErrorCapture::~DesignerErrorCapture() {
    assert(!Captures().empty() && Captures().back() == m_into && "designer error captures end in reverse order");
    Captures().pop_back();
}

}  // namespace Platform
