#pragma once
// JSON Schema of designer fields and of scene and prefab files. Fields are described by
// walking a field list: visit a throwaway instance, since every list is given one element so
// that its element type is described too.
#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Fields.h"

namespace Brisolen::Scene {

class SchemaVisitor final : public Platform::FieldVisitor {
public:
    SchemaVisitor();
    // {"type": "object", "properties": {...}, "additionalProperties": false}
    nlohmann::ordered_json& Result() { return m_root; }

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
    // Returns 1: one element is visited to describe the list's items.
    std::size_t BeginList(const char* name, std::size_t currentSize) override;
    void EndList() override;

private:
    nlohmann::ordered_json& Put(const char* name, nlohmann::ordered_json schema);
    nlohmann::ordered_json m_root;
    std::vector<nlohmann::ordered_json*> m_stack;
};

// Schemas of the value forms, shared with the file schemas.
nlohmann::ordered_json NumberArraySchema(int count);
nlohmann::ordered_json ObjectSchema();

// The schema of scene files: the object entry, the rect and every registered component type.
nlohmann::ordered_json SceneFileSchema();
// The schema of prefab files (one object entry).
nlohmann::ordered_json PrefabFileSchema();

}  // namespace Brisolen::Scene
