/*
 * Builds JSON Schema documents for scene and prefab files by walking fields instead of values:
 * each visit puts a schema for the field's kind into the record or list open at the top of
 * m_stack, or into m_root when none is open. Begin and End calls must pair, as they push and pop
 * that stack. Definitions runs a visitor over the rect keys and another over a new instance of
 * each registered component, adds that instance's values as defaults and gathers the results by
 * name. The two functions at the end wrap those definitions at the document root, where the
 * "#/$defs/..." references look for them.
 */
#include "scene/SchemaVisitor.h"

#include "scene/ComponentRegistry.h"
#include "scene/JsonWriteVisitor.h"
#include "scene/RectKeys.h"

namespace Brisolen::Scene {

using Json = nlohmann::ordered_json;

Json NumberArraySchema(int count) {
    // The double braces around the item type matter: the JSON library makes an object of a list of
    // key-value pairs, while single braces would give the array ["type", "number"].
    return Json{{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", count}, {"maxItems", count}};
}

// An object closed to unknown keys: each key a file may use has to be listed under "properties",
// or a validator refuses it.
Json ObjectSchema() {
    return Json{{"type", "object"}, {"properties", Json::object()}, {"additionalProperties", false}};
}

namespace {

Json TypeSchema(const char* type) { return Json{{"type", type}}; }

Json ResourceSchema(const char* what) {
    return Json{{"type", Json::array({"string", "null"})},
                {"description", std::string(what) + " resource path, or null for none"}};
}

}  // namespace

SchemaVisitor::SchemaVisitor() : m_root(ObjectSchema()) {}

// Inside a list the name is ignored and the schema becomes "items". The returned reference points
// into the tree and BeginRecord and BeginList keep its address, so nothing may be added beside
// that entry until the matching End call; ordered_json stores an object's entries in a vector, and
// a new sibling can move them.
Json& SchemaVisitor::Put(const char* name, Json schema) {
    Json& top = m_stack.empty() ? m_root : *m_stack.back();
    if (top["type"] == "array") {
        // Only the first element describes the items; the list itself carries the description.
        if (!top.contains("items")) top["items"] = std::move(schema);
        return top["items"];
    }
    if (const char* d = CurrentDescription()) {
        // A field's own description comes first; what the value form says follows it.
        std::string text = d;
        // With the description "shown when open", a sprite field gets "shown when open (sprite
        // resource path, or null for none)".
        if (schema.contains("description")) text += " (" + schema["description"].get<std::string>() + ")";
        schema["description"] = std::move(text);
    }
    return top["properties"][name] = std::move(schema);
}

void SchemaVisitor::Visit(const char* name, bool&) { Put(name, TypeSchema("boolean")); }
void SchemaVisitor::Visit(const char* name, int&) { Put(name, TypeSchema("integer")); }
void SchemaVisitor::Visit(const char* name, float&) { Put(name, TypeSchema("number")); }
void SchemaVisitor::Visit(const char* name, double&) { Put(name, TypeSchema("number")); }
void SchemaVisitor::Visit(const char* name, std::string&) { Put(name, TypeSchema("string")); }
void SchemaVisitor::Visit(const char* name, Platform::Vector2&) { Put(name, NumberArraySchema(2)); }
void SchemaVisitor::Visit(const char* name, Platform::Vector3&) { Put(name, NumberArraySchema(3)); }

void SchemaVisitor::Visit(const char* name, Platform::Color&) {
    Json array = NumberArraySchema(4);
    // Three numbers are enough, so alpha may be left out; maxItems stays 4.
    array["minItems"] = 3;
    Put(name, Json{{"anyOf",
                    Json::array({array, Json{{"type", "string"}, {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}}})},
                   {"description", "[r, g, b, a] in 0..1, \"#RRGGBB\" or \"#RRGGBBAA\""}});
}

void SchemaVisitor::Visit(const char* name, Platform::Sprite*&) { Put(name, ResourceSchema("sprite")); }
void SchemaVisitor::Visit(const char* name, Platform::AudioClip*&) { Put(name, ResourceSchema("audio clip")); }

void SchemaVisitor::VisitEnum(const char* name, int&, const Platform::EnumInfo& info) {
    // With no entries there is nothing to list, so any integer is accepted.
    if (info.entries.empty()) {
        Put(name, TypeSchema("integer"));
        return;
    }
    // One list, names first: a validator's complaint about a wrong value then names them.
    Json allowed = Json::array();
    for (auto& e : info.entries) allowed.push_back(e.name);
    // The values follow in the same order as the names, because AddDefaults finds the name of a
    // value half the list before it.
    for (auto& e : info.entries) allowed.push_back(e.value);
    Put(name, Json{{"title", info.typeName}, {"enum", std::move(allowed)}});
}

void SchemaVisitor::VisitRef(const char* name, Platform::RefAccess& ref) {
    // Accepts "@/A/B", "@.", "@./C", "@.." and "@../B"; "@A" and "@.C" do not match, since the
    // dots must be followed by a slash or the end.
    Json path = {{"type", "string"}, {"pattern", "^@(/|\\.\\.?(/|$))"}};
    Json tpl = ObjectSchema();
    tpl["properties"]["prefab"] = TypeSchema("string");
    tpl["required"] = Json::array({"prefab"});
    Put(name, Json{{"anyOf", Json::array({path, tpl, TypeSchema("null")})},
                   {"description", std::string("reference to ") + ref.TargetTypeName() +
                                       ": \"@/A/B\", \"@./C\", \"@../B\" or a template"}});
}

bool SchemaVisitor::BeginRecord(const char* name) {
    m_stack.push_back(&Put(name, ObjectSchema()));
    return true;
}

void SchemaVisitor::EndRecord() { m_stack.pop_back(); }

std::size_t SchemaVisitor::BeginList(const char* name, std::size_t) {
    m_stack.push_back(&Put(name, TypeSchema("array")));
    // One element whatever the list holds, so that an empty list still gets its "items" described.
    return 1;
}

void SchemaVisitor::EndList() { m_stack.pop_back(); }

namespace {

// Puts each value of a fresh instance's fields into its property as "default" (into the
// properties of records, field by field); an enumeration's number as its name.
void AddDefaults(Json& properties, const Json& values) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!properties.contains(it.key())) continue;
        Json& p = properties[it.key()];
        // A reference's schema has "anyOf" and no "properties" of its own, so a {"prefab": ...}
        // value is not walked into but becomes the default whole.
        if (it.value().is_object() && p.contains("properties")) {
            AddDefaults(p["properties"], it.value());
            continue;
        }
        Json value = it.value();
        if (p.contains("enum") && value.is_number_integer()) {
            const Json& allowed = p["enum"];
            const std::size_t half = allowed.size() / 2;
            // For ["Off", "On", 0, 4] half is 2: the value 4 is found at index 3 and becomes "On"
            // from index 1. Once replaced, the value is a string and matches no later number, so
            // the first of two names with equal values wins. A number that is not listed stays as
            // it is.
            for (std::size_t i = half; i < allowed.size(); ++i)
                if (allowed[i] == value) value = allowed[i - half];
        }
        p["default"] = std::move(value);
    }
}

Json Definitions() {
    Json defs = Json::object();

    SchemaVisitor rectFields;
    RectKeys keys;
    keys.Fields(rectFields);
    Json rect = rectFields.Result();
    // Scale and rotation are added by hand to what Fields reports; scale may be one number or an
    // array of two or three.
    rect["properties"][RectKeys::ScaleKey] = {
        {"anyOf", Json::array({TypeSchema("number"), NumberArraySchema(2), NumberArraySchema(3)})}};
    rect["properties"][RectKeys::RotationKey] = {{"type", "number"}, {"description", "z rotation in degrees"}};
    defs["rect"] = rect;

    Json object = ObjectSchema();
    auto& props = object["properties"];
    props["name"] = TypeSchema("string");
    props["active"] = TypeSchema("boolean");
    props["prefab"] = {{"type", "string"},
                       {"description", "instantiates this prefab, then applies the rest of the entry"}};
    props["rect"] = {{"$ref", "#/$defs/rect"}};
    props["components"] = {{"type", "array"}, {"items", {{"$ref", "#/$defs/component"}}}};
    // Refers back to the definition being built, which lets children nest.
    props["children"] = {{"type", "array"}, {"items", {{"$ref", "#/$defs/object"}}}};
    defs["object"] = object;

    // A component entry is checked against its own type's fields only, chosen by "type", so
    // that a validator reports a misspelt field at that field rather than "matches none".
    Json typeNames = Json::array();
    Json byType = Json::array();
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const std::string& type : registry.Names()) {
        std::unique_ptr<Platform::Component> c = registry.Create(type);
        // Read before the schema walk, which gives every list one element to describe it.
        const Json defaults = WriteFields([&c](Platform::FieldVisitor& v) { c->VisitFields(v); });
        SchemaVisitor fields;
        c->VisitFields(fields);
        Json fieldSchemas = fields.Result()["properties"];
        AddDefaults(fieldSchemas, defaults);
        Json schema = ObjectSchema();
        // "type" has to be among the properties, as the closed object would otherwise refuse the
        // very key that chose it.
        schema["properties"]["type"] = {{"const", type}};
        schema["properties"].update(fieldSchemas);
        schema["required"] = Json::array({"type"});
        const std::string key = "component." + type;
        defs[key] = std::move(schema);
        typeNames.push_back(type);
        Json when = Json::object();
        when["properties"]["type"]["const"] = type;
        // Without this, an entry lacking "type" would satisfy every "if", because "properties"
        // says nothing about absent keys, and a validator would report errors from every component
        // type.
        when["required"] = Json::array({"type"});
        Json rule = Json::object();
        rule["if"] = std::move(when);
        rule["then"]["$ref"] = "#/$defs/" + key;
        byType.push_back(std::move(rule));
    }
    // Taken after the loop, since adding definitions can move the existing ones and leave a
    // reference dangling. This object is not closed: "additionalProperties" here would see just
    // "type" beside it and refuse every component field. The definition reached through "then"
    // does the closing.
    Json& component = defs["component"];
    component["type"] = "object";
    component["required"] = Json::array({"type"});
    component["properties"]["type"]["enum"] = std::move(typeNames);
    component["properties"]["type"]["description"] = "the component type";
    component["allOf"] = std::move(byType);
    return defs;
}

const char* const kSchemaDialect = "https://json-schema.org/draft/2020-12/schema";

}  // namespace

Json SceneFileSchema() {
    Json scene = {{"$schema", kSchemaDialect}, {"title", "Brisolen scene file"}};
    scene.update(ObjectSchema());
    scene["properties"]["name"] = TypeSchema("string");
    scene["properties"]["objects"] = {{"type", "array"}, {"items", {{"$ref", "#/$defs/object"}}}};
    scene["$defs"] = Definitions();
    return scene;
}

Json PrefabFileSchema() {
    // In this dialect "$ref" applies together with the keywords beside it, so the root can be an
    // object entry and still carry the title and definitions.
    return Json{{"$schema", kSchemaDialect},
                {"title", "Brisolen prefab file"},
                {"$ref", "#/$defs/object"},
                {"$defs", Definitions()}};
}

}  // namespace Brisolen::Scene
