#pragma once
// Writes designer fields as JSON through a field list: members in field order, in the forms the
// reader takes (floats as their shortest decimal form, enumerations as numbers, colours
// [r, g, b, a], sprites and audio clips as resource paths, references as "@/A/B" paths).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Fields.h"

namespace Brisolen::Scene {

class JsonWriteVisitor final : public Platform::FieldVisitor {
public:
    // The JSON of a reference's target (never called for none, which is written as null).
    using ReferenceWriter = std::function<nlohmann::ordered_json(const Platform::SceneObject& target)>;

    // Fields become the members of an object.
    explicit JsonWriteVisitor(ReferenceWriter references = {});
    // The first field visited with a null name becomes the whole result (a list, a number...).
    static JsonWriteVisitor ForValue(ReferenceWriter references = {});

    nlohmann::ordered_json& Result();

    void Visit(const char* name, bool& v) override;
    void Visit(const char* name, int& v) override;
    void Visit(const char* name, float& v) override;
    void Visit(const char* name, double& v) override;
    void Visit(const char* name, std::string& v) override;
    void Visit(const char* name, Platform::Vector2& v) override;
    void Visit(const char* name, Platform::Vector3& v) override;
    void Visit(const char* name, Platform::Color& v) override;
    void Visit(const char* name, Platform::Sprite*& v) override;
    void Visit(const char* name, Platform::AudioClip*& v) override;
    void VisitEnum(const char* name, int& v, const Platform::EnumInfo& info) override;
    void VisitRef(const char* name, Platform::RefAccess& ref) override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    std::size_t BeginList(const char* name, std::size_t currentSize) override;
    void EndList() override;

private:
    nlohmann::ordered_json& Put(const char* name, nlohmann::ordered_json value);

    ReferenceWriter m_references;
    bool m_singleValue = false;
    nlohmann::ordered_json m_root;
    std::vector<nlohmann::ordered_json*> m_stack;
};

// The fields a visit function lists, as a JSON object.
nlohmann::ordered_json WriteFields(const std::function<void(Platform::FieldVisitor&)>& visit,
                                   const JsonWriteVisitor::ReferenceWriter& references = {});

// A float as the double of its shortest decimal form (0.1f is written 0.1, not 0.100000001...).
nlohmann::ordered_json FloatJson(float f);
nlohmann::ordered_json Vector2Json(Platform::Vector2 v);
nlohmann::ordered_json Vector3Json(Platform::Vector3 v);
// "@/A/B": the object's path from the scene root.
std::string AbsoluteReference(const Platform::SceneObject& target);

}  // namespace Brisolen::Scene
