#include "scene/SchemaVisitor.h"

#include <gtest/gtest.h>

#include "SceneProbe.h"
#include "scene/SceneWriter.h"

using namespace Brisolen::Scene;
using Json = nlohmann::ordered_json;

TEST(SchemaVisitor, DescribesEveryFieldKindOfAComponent) {
    const Json schema = SceneFileSchema();
    ASSERT_TRUE(schema["$defs"].contains("component.SceneProbe"));
    const Json& probe = schema["$defs"]["component.SceneProbe"];
    EXPECT_EQ(probe["required"], Json::array({"type"}));
    EXPECT_EQ(probe["additionalProperties"], false);
    const Json& p = probe["properties"];
    EXPECT_EQ(p["type"]["const"], "SceneProbe");
    EXPECT_EQ(p["m_on"]["type"], "boolean");
    EXPECT_EQ(p["m_count"]["type"], "integer");
    EXPECT_EQ(p["m_speed"]["type"], "number");
    EXPECT_EQ(p["m_offset"]["minItems"], 2);
    // Names first, so that a validator's complaint about a wrong value names them.
    EXPECT_EQ(p["m_flavour"]["enum"], Json::parse(R"(["Plain", "Sweet", "Sour", 0, 1, 5])"));
    // Defaults come from a fresh instance: enumerations by name, records field by field.
    EXPECT_EQ(p["m_flavour"]["default"], "Plain");
    EXPECT_EQ(p["m_speed"]["default"], 1.0);
    EXPECT_EQ(p["m_on"]["default"], false);
    EXPECT_EQ(p["m_numbers"]["default"], Json::array());
    EXPECT_EQ(p["m_slot"]["type"], "integer");
    // A list of records describes its items, references inside them included.
    const Json& note = p["m_shelf"]["properties"]["m_notes"]["items"];
    EXPECT_EQ(note["type"], "object");
    EXPECT_TRUE(note["properties"]["m_about"].contains("anyOf"));
    EXPECT_EQ(p["m_numbers"]["items"]["type"], "integer");
    EXPECT_EQ(p["m_shared"]["properties"]["m_id"]["type"], "string");
    EXPECT_NE(p["m_image"]["description"].get<std::string>().find("Image"), std::string::npos);
    // A field's own description leads; the value form's note follows it; fields without one
    // (or inside a described list) get none of their own.
    EXPECT_EQ(p["m_speed"]["description"], "units a second");
    EXPECT_EQ(p["m_image"]["description"].get<std::string>().rfind("the picture shown (reference to Image", 0), 0u);
    EXPECT_EQ(p["m_shelf"]["properties"]["m_notes"]["description"], "what is on the shelf");
    EXPECT_FALSE(note["properties"]["m_id"].contains("description"));
    EXPECT_FALSE(p["m_count"].contains("description"));

    // Every member the writer gives a component entry is one the schema allows.
    Platform::SceneObject obj("A");
    auto* c = obj.AddComponent<SceneTests::SceneProbe>();
    c->m_on = true;
    c->m_numbers = {1};
    c->m_shelf.m_notes.resize(1);
    c->m_shared = std::make_shared<SceneTests::Note>();
    c->m_shared->m_id = "s";
    c->m_target = &obj;
    const Json written = WriteObject(obj)["components"][0];
    for (auto& [key, value] : written.items()) EXPECT_TRUE(p.contains(key)) << key;
    EXPECT_TRUE(schema["$defs"]["rect"]["properties"].contains("rotation"));
    EXPECT_EQ(PrefabFileSchema()["$ref"], "#/$defs/object");

    // A component entry is checked against the fields of its own type, chosen by "type".
    const Json& any = schema["$defs"]["component"];
    EXPECT_EQ(any["required"], Json::array({"type"}));
    bool found = false;
    for (const Json& rule : any["allOf"])
        if (rule["if"]["properties"]["type"]["const"] == "SceneProbe") {
            EXPECT_EQ(rule["then"]["$ref"], "#/$defs/component.SceneProbe");
            found = true;
        }
    EXPECT_TRUE(found);
}
