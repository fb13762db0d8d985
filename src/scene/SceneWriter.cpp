/*
 * Walks an object list depth first and builds ordered JSON, so keys come out in the order they are
 * set here. WriteScene hands each root to WriteObject, which calls itself for children and
 * WriteComponent for components. What a component changed is found by walking its fields and those
 * of a new instance into two JSON objects and comparing them key by key.
 */
#include "scene/SceneWriter.h"

#include "platform/ElementRect.h"
#include "scene/JsonWriteVisitor.h"
#include "scene/RectKeys.h"
#include "scene/SceneFile.h"

namespace Brisolen::Scene {

using Json = nlohmann::ordered_json;
using Platform::SceneObject;

namespace {

// Of a template's objects only the root can become a prefab reference: a child has another root
// and falls through to the path form, as does a root without a known prefab path.
Json WriteReference(const SceneObject& target) {
    const SceneObject* root = &target;
    while (root->Parent()) root = root->Parent();
    if (root == &target) {
        const Platform::ObjectList* list = target.Container();
        if (list && list->GetKind() == Platform::ObjectList::Kind::Templates) {
            const std::string prefab = PrefabPathOf(target);
            if (!prefab.empty()) return Json{{"prefab", prefab}};
        }
    }
    return AbsoluteReference(target);
}

Json WriteComponent(Platform::Component& c) {
    Json out = Json::object();
    out["type"] = c.TypeName();
    const Json fields = WriteFields([&c](Platform::FieldVisitor& v) { c.VisitFields(v); }, WriteReference);
    std::unique_ptr<Platform::Component> fresh = c.NewInstance();
    // With no new instance there are no defaults to compare with, so every field is written.
    if (!fresh) {
        out.update(fields);
        return out;
    }
    const Json defaults = WriteFields([&fresh](Platform::FieldVisitor& v) { fresh->VisitFields(v); }, WriteReference);
    // contains is asked first because operator[] on a const Json must not be given a missing key.
    for (auto& [key, value] : fields.items())
        if (!defaults.contains(key) || defaults[key] != value) out[key] = value;
    return out;
}

}  // namespace

Json WriteObject(const SceneObject& obj) {
    Json out = Json::object();
    out["name"] = obj.Name();
    if (!obj.Active()) out["active"] = false;
    Json rect = RectKeys::Of(*obj.GetRect()).Write();
    if (!rect.empty()) out["rect"] = std::move(rect);
    Json components = Json::array();
    // The rect already has its own key above and would otherwise be written twice.
    for (auto& c : obj.Components())
        if (c.get() != obj.GetRect()) components.push_back(WriteComponent(*c));
    if (!components.empty()) out["components"] = std::move(components);
    if (obj.ChildCount() > 0) {
        Json children = Json::array();
        for (auto& ch : obj.Children()) children.push_back(WriteObject(*ch));
        out["children"] = std::move(children);
    }
    return out;
}

Json WriteScene(const Platform::ObjectList& scene) {
    Json objects = Json::array();
    for (auto& o : scene.Objects()) objects.push_back(WriteObject(*o));
    return Json{{"name", scene.name}, {"objects", std::move(objects)}};
}

}  // namespace Brisolen::Scene
