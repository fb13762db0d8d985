#pragma once
// The reader of save files: parses the text into a flat table of values, then fills a record
// through its field list. Strict JSON (a leading byte-order mark allowed), nested at most
// MaxDepth deep, whose root is an object; each member a field reads must be of the plain form
// the field takes (bool, whole number, number, string, object, list). Members missing keep the
// field's value, members no field reads are ignored, and of equal keys the last one counts.
// Save records hold only these kinds of fields: a position, colour, asset, choice or reference
// field found in the text is an error.
//
//   std::string why = JsonSaveReader().Read(text, RecordRef(record));   // "" when it reads
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fields.h"
#include "zarlo/persistence/IDataSerializer.h"

namespace Brisolen::Serialization {

class JsonSaveReader final : public Platform::FieldVisitor {
public:
    static constexpr int MaxDepth = 64;

    // Fills the record from text; "" when every field read, else the first problem, with its
    // place: "line 1, column 9: ..." for the text, "m_sceneData[0].m_sceneId: ..." for a field.
    // The record is then partly filled.
    std::string Read(std::string_view text, const RecordRef& record);

    using Platform::FieldVisitor::Visit;
    void Visit(const char* name, bool& v) override;
    void Visit(const char* name, int& v) override;
    void Visit(const char* name, float& v) override;
    void Visit(const char* name, double& v) override;
    void Visit(const char* name, std::string& v) override;
    // Vectors, colours, assets, enumerations and references: an error when the member is there.
    void VisitValue(const char* name) override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    std::size_t BeginList(const char* name, std::size_t currentSize) override;
    void EndList() override;

private:
    enum class Kind : std::uint32_t { Null, False, True, Number, String, Array, Object };
    // Plain 32-bit fields, so that writing nodes does not make the parser reload its state.
    struct Node {
        // Kind in the low byte; 0x100: a string whose text is in m_decoded (it had escapes),
        // else in the text; 0x200: a number without fraction or exponent.
        std::uint32_t tag;
        // String and number: offset and length of the text. Array and object: number of
        // elements (members), and the index of the node after the last descendant.
        std::uint32_t a;
        std::uint32_t b;
        Kind kind() const { return static_cast<Kind>(tag & 0xFF); }
        bool decoded() const { return (tag & 0x100) != 0; }
        bool integer() const { return (tag & 0x200) != 0; }
    };
    static std::uint32_t Tag(Kind kind, bool decoded = false, bool integer = false) {
        return static_cast<std::uint32_t>(kind) | (decoded ? 0x100u : 0u) | (integer ? 0x200u : 0u);
    }
    struct Frame {
        int node;                 // -1: nothing to read (missing)
        const char* name;         // the field it belongs to (none: a list element)
        std::uint32_t next = 0;   // list: the node of the next element
        std::uint32_t left = 0;   // list: elements not yet visited
        std::uint32_t taken = 0;  // list: elements visited
    };

    // "" when the text parses, else where and why not.
    std::string Parse(std::string_view text);
    // Parsing: each step takes the position of its first character and returns the position
    // after it, or none after noting where and why it failed (Stop).
    const char* Value(const char* p, int depth);
    const char* Container(const char* p, bool object, int depth);
    const char* String(const char* p);
    // The rest of a string that holds escapes or characters beyond ASCII: start is just after
    // its opening quote, p at the first such character.
    const char* EscapedString(const char* start, const char* p);
    const char* Number(const char* p);
    const char* Literal(const char* p, std::string_view word, Kind kind);
    std::uint32_t Offset(const char* p) const { return static_cast<std::uint32_t>(p - m_text.data()); }

    std::uint32_t After(std::uint32_t node) const;
    std::string_view StringOf(const Node& n) const;
    // The first character of a string node's text.
    const char* KeyData(const Node& n) const;
    // Whether a string node's text is name.
    bool SameKey(const Node& key, const char* name) const;
    // The node of a field's value (the last member of that name, or the next list element), or -1.
    int Member(const char* name);
    // The first problem of a field: "where: what"; later ones are not noted.
    void Fail(const char* name, const char* what);
    bool Number(const char* name, double& out);
    // Parsing stops at p: noted once, returns none.
    const char* Stop(const char* p, const char* what);
    std::string PathOf(const char* name) const;

    std::string_view m_text;
    const char* m_end = nullptr;
    std::vector<Node> m_nodes;
    std::string m_decoded;
    std::vector<Frame> m_stack;
    const char* m_stopAt = nullptr;
    const char* m_stopWhy = "";
    std::string m_error;
    bool m_ok = true;
};

}  // namespace Brisolen::Serialization
