#pragma once
// Reads designer fields from JSON through a field list. Members missing from the JSON keep the
// field's current value; a member of the wrong type is an error and leaves the field as it was.
//
// Value forms: booleans, numbers (int fields take integers that fit in 32 bits), strings;
// Vector2 [x, y], Vector3 [x, y, z]; Color [r, g, b, a] (or [r, g, b]) in 0..1, "#RRGGBB" or
// "#RRGGBBAA"; enumerations by number or by name; sprites and audio clips by resource path
// (null or "" for none); records as objects; lists as arrays; references through a
// ReferenceReader (null clears the reference).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Fields.h"

namespace Brisolen::Scene {

// One field that could not be read: where ("m_beginEv.m_senderId", "parameters[2].name") and
// what was wrong.
struct FieldError {
    std::string field;
    std::string problem;
    std::string leftOut = {};  // the JSON text of a member that was not read (an unknown field's value), or empty
};

// Takes the values of reference fields that are not null: a string starting with '@' or an
// object such as {"prefab": "prefabs/name"}.
class ReferenceReader {
public:
    virtual ~ReferenceReader() = default;
    // ordinal: the reference fields visited before this one in the same read (0 for the first),
    // so that the field can be found again by walking the same field list. Returns "" when the
    // value is taken, else what was wrong with it.
    virtual std::string ReadReference(const nlohmann::json& value, Platform::RefAccess& ref, int ordinal,
                                      const std::string& field) = 0;
};

struct JsonReadOptions {
    // Members no field takes are errors (scene files); off: they are ignored (records written
    // by another version).
    bool unknownMembersAreErrors = true;
    // Top-level members that are not fields (a component entry's "type").
    std::vector<std::string> ignoredMembers;
    // None: a reference value other than null is an error.
    ReferenceReader* references = nullptr;
};

class JsonReadVisitor final : public Platform::FieldVisitor {
public:
    // Reads the members of a JSON object (anything else is one error).
    explicit JsonReadVisitor(const nlohmann::json& object, JsonReadOptions options = {});
    // Reads one value: the first field visited with a null name takes it (a list, a number...).
    static JsonReadVisitor ForValue(const nlohmann::json& value, JsonReadOptions options = {});

    // Reports the top-level members no field took; call once the fields have been visited.
    void Finish();
    const std::vector<FieldError>& Errors() const { return m_errors; }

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
    // Always true: a record missing from the JSON is still walked (reading nothing), so that
    // every read of a field list visits the same reference fields in the same order.
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    std::size_t BeginList(const char* name, std::size_t currentSize) override;
    void EndList() override;

private:
    struct Frame {
        const nlohmann::json* node;  // object, array or single value; none: nothing to read
        const char* name;            // the field this frame belongs to (none: a list element)
        std::size_t index = 0;       // next element of an array
        std::size_t taken = 0;       // members of an object that a field took
        std::vector<const char*> takenNames{};
    };
    JsonReadVisitor() = default;
    // The member (or the next list element) for a field; none when missing.
    const nlohmann::json* Member(const char* name);
    void Fail(const char* name, std::string problem);
    void FailExpected(const char* name, const char* expected, const nlohmann::json& found);
    std::string PathOf(const char* name) const;
    void ReportUnknownMembers(const Frame& frame);

    JsonReadOptions m_options;
    std::vector<Frame> m_stack;
    std::vector<FieldError> m_errors;
    bool m_singleValue = false;
    int m_refOrdinal = 0;
};

// Reads the fields a visit function lists from a JSON object; the errors found.
std::vector<FieldError> ReadFields(const nlohmann::json& object,
                                   const std::function<void(Platform::FieldVisitor&)>& visit,
                                   const JsonReadOptions& options = {});

// Value conversions shared with the scene reader (false: not of that form, or out of float range).
bool ReadFloat(const nlohmann::json& j, float& out);
bool ReadVector2(const nlohmann::json& j, Platform::Vector2& out);
bool ReadVector3(const nlohmann::json& j, Platform::Vector3& out);
bool ReadColor(const nlohmann::json& j, Platform::Color& out);
// A short text of a JSON value for messages (long values are cut).
std::string DescribeJson(const nlohmann::json& j);

}  // namespace Brisolen::Scene
