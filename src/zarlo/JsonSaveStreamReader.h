#pragma once
// The quickest reader of save files, for the texts this game writes: every object holds
// exactly the members its record's fields visit, in field order, each once, and each of the
// plain form the field takes (bool, whole number, number, string, object, list), in strict
// JSON. It reads the values straight from the text into the record as the fields are
// visited; a first pass over the text only counts the elements of each list. Any other text
// (members missing, extra, repeated or in another order, escapes in a key, errors) it declines,
// and the caller reads the text with JsonSaveReader, then with the full reader; whatever it
// takes reads exactly as they read it.
//
//   JsonSaveStreamReader reader;
//   record.Reset(); if (!reader.Read(text, record)) { record.Reset(); ...another reader... }
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fields.h"
#include "zarlo/IDataSerializer.h"

namespace Brisolen::Serialization {

class JsonSaveStreamReader final : public Platform::FieldVisitor {
public:
    static constexpr int MaxDepth = 64;

    // Fills the record (at its defaults) from text; false when declined, the record then being
    // partly filled.
    bool Read(std::string_view text, const RecordRef& record);

    void Visit(const char* name, bool& v) override;
    void Visit(const char* name, int& v) override;
    void Visit(const char* name, float& v) override;
    void Visit(const char* name, double& v) override;
    void Visit(const char* name, std::string& v) override;
    // Vectors, colours, assets, enumerations and references: always declined.
    void VisitValue(const char*) override { m_ok = false; }
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    std::size_t BeginList(const char* name, std::size_t currentSize) override;
    void EndList() override;

private:
    struct Frame {
        bool list;
        // No member (element) read yet.
        bool first = true;
    };

    // The first pass: m_counts gets the number of elements of each list. False when the text
    // cannot be valid JSON of at most MaxDepth levels.
    bool CountLists();
    // Moves to the value of the next member, which must be name (the next element in a list).
    bool Next(const char* name);
    // After the last member (element): the closing character.
    void Close(char c);
    // Fills v from a string at m_p.
    bool String(std::string& v);
    // The rest of a string after a character that is not printable ASCII or is an escape.
    bool EscapedString(const char* start, const char* p, std::string& v);
    // A number at m_p: its text, and whether it has no fraction or exponent.
    bool Number(std::string_view& text, bool& integer);
    bool Number(double& out);

    const char* m_p = nullptr;
    const char* m_begin = nullptr;
    const char* m_end = nullptr;
    // Elements of each list, in the order their brackets open, after a first slot of no list.
    std::vector<std::uint32_t> m_counts;
    // Offset of each list's opening bracket.
    std::vector<std::uint32_t> m_listStarts;
    std::size_t m_nextList = 0;
    std::vector<Frame> m_frames;
    bool m_ok = false;
};

}  // namespace Brisolen::Serialization
