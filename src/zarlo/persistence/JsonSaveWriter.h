#pragma once
// Writes a record as compact JSON straight into a string, through its field list: the same
// bytes as building the JSON value with Scene::ToJson and dumping it compactly (members in field
// order, invalid UTF-8 written as U+FFFD), without building the value first. Save files of
// thousands of records are written this way.
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/Fields.h"

namespace Brisolen::Serialization {

class JsonSaveWriter final : public Platform::FieldVisitor {
public:
    // buffer: a string whose memory the text is written into (its content is overwritten), so
    // that a writer can reuse the memory of an earlier text.
    explicit JsonSaveWriter(std::string buffer = {}) : m_out(std::move(buffer)) {}

    // The whole text, once Finish has closed the record's object.
    std::string& Text();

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

    // Opens the record's own object; call before visiting its fields, Finish after.
    void Start();
    void Finish();

private:
    // The separator and, inside an object, the member's name.
    void Key(const char* name);
    // Space for n more characters at the end of the text (which grows by doubling).
    char* Space(std::size_t n) {
        if (m_length + n > m_out.size()) Grow(n);
        return m_out.data() + m_length;
    }
    void Grow(std::size_t n);
    void Put(char c) {
        *Space(1) = c;
        ++m_length;
    }
    void Put(std::string_view s) {
        std::memcpy(Space(s.size()), s.data(), s.size());
        m_length += s.size();
    }
    void PutInt(long long v);
    void PutString(std::string_view s);
    void PutJson(const nlohmann::ordered_json& j);

    // The text is m_out's first m_length characters; the rest is space to write into.
    std::string m_out;
    std::size_t m_length = 0;
    // Whether the next value follows another in the same object or list.
    bool m_comma = false;
};

}  // namespace Brisolen::Serialization
