/*
 * Builds an ordered JSON tree while a field list is walked. Every visited field ends in Put, which
 * places its value in the innermost open record or list, or at the root when none is open.
 * BeginRecord and BeginList put an empty container and keep a pointer to it on the stack; the
 * matching End call drops that pointer, so the calls must be properly nested. The tree is complete
 * once the walk is over, and is then taken from Result.
 */
#include "scene/JsonWriteVisitor.h"

#include <charconv>
#include <cstdlib>

#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace Brisolen::Scene {

using Json = nlohmann::ordered_json;

Json FloatJson(float f) {
    char buf[32];
    // One byte is held back because to_chars writes no terminator and strtod needs one.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, f);
    if (ec != std::errc()) return static_cast<double>(f);
    *end = '\0';
    // 0.1f gives the text 0.1 and so the double 0.1, where a plain cast would give
    // 0.10000000149011612. NaN equals nothing, so it takes the cast.
    const double shortest = std::strtod(buf, nullptr);
    // The shortest form is meant to read back as the same float; keep the exact value if not.
    return static_cast<float>(shortest) == f ? shortest : static_cast<double>(f);
}

Json Vector2Json(Platform::Vector2 v) { return Json::array({FloatJson(v.x), FloatJson(v.y)}); }
Json Vector3Json(Platform::Vector3 v) { return Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }

std::string AbsoluteReference(const Platform::SceneObject& target) {
    std::string reference = "@";
    reference += target.Path();
    return reference;
}

JsonWriteVisitor::JsonWriteVisitor(ReferenceWriter references)
    : m_references(std::move(references)), m_root(Json::object()) {}

JsonWriteVisitor JsonWriteVisitor::ForValue(ReferenceWriter references) {
    JsonWriteVisitor w(std::move(references));
    w.m_singleValue = true;
    // Null instead of {}, so a walk that visits nothing gives null.
    w.m_root = nullptr;
    return w;
}

Json& JsonWriteVisitor::Result() { return m_root; }

// The returned reference points into the tree. It stays valid while that container is open,
// because siblings are added to its parent only after it is closed.
Json& JsonWriteVisitor::Put(const char* name, Json value) {
    if (m_stack.empty() && m_singleValue) return m_root = std::move(value);
    Json& top = m_stack.empty() ? m_root : *m_stack.back();
    if (top.is_array()) {
        top.push_back(std::move(value));
        return top.back();
    }
    // Only list elements may come without a name; in an object a repeated name overwrites the
    // earlier value.
    return top[name] = std::move(value);
}

void JsonWriteVisitor::Visit(const char* name, bool& v) { Put(name, v); }
void JsonWriteVisitor::Visit(const char* name, int& v) { Put(name, v); }
void JsonWriteVisitor::Visit(const char* name, float& v) { Put(name, FloatJson(v)); }
void JsonWriteVisitor::Visit(const char* name, double& v) { Put(name, v); }
void JsonWriteVisitor::Visit(const char* name, std::string& v) { Put(name, v); }
void JsonWriteVisitor::Visit(const char* name, Platform::Vector2& v) { Put(name, Vector2Json(v)); }
void JsonWriteVisitor::Visit(const char* name, Platform::Vector3& v) { Put(name, Vector3Json(v)); }
void JsonWriteVisitor::Visit(const char* name, Platform::Color& v) {
    Put(name, Json::array({FloatJson(v.r), FloatJson(v.g), FloatJson(v.b), FloatJson(v.a)}));
}
void JsonWriteVisitor::Visit(const char* name, Platform::Sprite*& v) {
    // A sprite without a path is written like no sprite at all.
    Put(name, v && !v->path.empty() ? Json(v->path) : Json(nullptr));
}
void JsonWriteVisitor::Visit(const char* name, Platform::AudioClip*& v) {
    Put(name, v && !v->path.empty() ? Json(v->path) : Json(nullptr));
}
void JsonWriteVisitor::VisitEnum(const char* name, int& v, const Platform::EnumInfo&) { Put(name, v); }

void JsonWriteVisitor::VisitRef(const char* name, Platform::RefAccess& ref) {
    const Platform::SceneObject* target = ref.GetObject();
    if (!target) Put(name, nullptr);
    else Put(name, m_references ? m_references(*target) : Json(AbsoluteReference(*target)));
}

bool JsonWriteVisitor::BeginRecord(const char* name) {
    m_stack.push_back(&Put(name, Json::object()));
    return true;
}

void JsonWriteVisitor::EndRecord() { m_stack.pop_back(); }

std::size_t JsonWriteVisitor::BeginList(const char* name, std::size_t currentSize) {
    m_stack.push_back(&Put(name, Json::array()));
    return currentSize;
}

void JsonWriteVisitor::EndList() { m_stack.pop_back(); }

Json WriteFields(const std::function<void(Platform::FieldVisitor&)>& visit,
                 const JsonWriteVisitor::ReferenceWriter& references) {
    JsonWriteVisitor writer(references);
    visit(writer);
    return std::move(writer.Result());
}

}  // namespace Brisolen::Scene
