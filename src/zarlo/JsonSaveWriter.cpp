/*
 * Turns a record's visited fields straight into JSON text without whitespace, appended to one
 * string. Each Visit goes through Key, which settles the comma and the member name, and then puts
 * the value; strings and whole numbers are formatted here, while fractions, vectors and colours go
 * through the JSON library. m_out is a buffer usually longer than the text and m_length is the
 * text's real length, so the string is fit to read only once Text has trimmed it. m_comma carries
 * the separator state across nested records and lists.
 */
#include "zarlo/JsonSaveWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "scene/JsonWriteVisitor.h"

namespace Brisolen::Serialization {

namespace {

using Json = nlohmann::ordered_json;

// Printable ASCII other than the quote and the backslash.
bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// Length of the well-formed UTF-8 sequence at s[i] (lead byte at or above 0x80), or 0.

std::size_t Utf8Length(std::string_view s, std::size_t i) {
    // True when s[k] exists and lies in lo..hi. The narrowed second-byte ranges below refuse
    // overlong forms (after E0, F0), surrogates (after ED) and code points above 10FFFF (after
    // F4). E2 82 AC gives 3; ED A0 80 gives 0, as A0 is above 9F.
    auto cont = [&](std::size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        if (k >= s.size()) return false;
        const auto c = static_cast<unsigned char>(s[k]);
        return c >= lo && c <= hi;
    };
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c == 0xE0) return cont(i + 1, 0xA0) && cont(i + 2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(i + 1) && cont(i + 2) ? 3 : 0;
    if (c == 0xED) return cont(i + 1, 0x80, 0x9F) && cont(i + 2) ? 3 : 0;
    if (c == 0xF0) return cont(i + 1, 0x90) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c == 0xF4) return cont(i + 1, 0x80, 0x8F) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    return 0;
}

}  // namespace

// Gives the write position with at least n characters free behind it; the caller advances m_length
// itself. Growth at least doubles the buffer, so many small puts stay cheap. The pointer holds
// only until the next Room, which may move the buffer.
char* JsonSaveWriter::Room(std::size_t n) {
    if (m_length + n > m_out.size()) m_out.resize(std::max(m_out.size() * 2, m_length + n + 4096));
    return m_out.data() + m_length;
}

void JsonSaveWriter::Put(char c) {
    *Room(1) = c;
    ++m_length;
}

// s must not point into m_out, since Room may move that buffer before the copy.
void JsonSaveWriter::Put(std::string_view s) {
    std::memcpy(Room(s.size()), s.data(), s.size());
    m_length += s.size();
}

void JsonSaveWriter::PutInt(long long v) {
    // A 64-bit value takes at most 20 characters with its sign, so to_chars cannot run out of room
    // and ec needs no test.
    char* at = Room(24);
    const auto [end, ec] = std::to_chars(at, at + 24, v);
    m_length += static_cast<std::size_t>(end - at);
}

// Compact, with non-ASCII characters kept as they are; bytes that are not UTF-8 are replaced
// instead of making dump throw.
void JsonSaveWriter::PutJson(const nlohmann::ordered_json& j) { Put(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)); }

void JsonSaveWriter::PutString(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    // At most six characters for each one of s (an escape of a control character), and the quotes.
    char* const begin = Room(6 * s.size() + 2);
    char* out = begin;
    *out++ = '"';
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (IsPlain(c)) {
            *out++ = static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t len = Utf8Length(s, i);
            if (len == 0) {
                // Not UTF-8: the JSON library's replacement rules, for the whole string.
                PutJson(Json(std::string(s)));
                // m_length has not moved during the loop, so PutJson wrote over the half-finished
                // copy; begin and out may be stale by now.
                return;
            }
            std::memcpy(out, s.data() + i, len);
            out += len;
            i += len;
            continue;
        }
        *out++ = '\\';
        switch (c) {
            case '"': *out++ = '"'; break;
            case '\\': *out++ = '\\'; break;
            case '\b': *out++ = 'b'; break;
            case '\f': *out++ = 'f'; break;
            case '\n': *out++ = 'n'; break;
            case '\r': *out++ = 'r'; break;
            case '\t': *out++ = 't'; break;
            default:
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = kHex[c >> 4];
                *out++ = kHex[c & 0xF];
        }
        ++i;
    }
    *out++ = '"';
    m_length += static_cast<std::size_t>(out - begin);
}

// Cuts off the spare room behind the text. The reference is to the writer's own buffer, so later
// puts change it.
std::string& JsonSaveWriter::Text() {
    m_out.resize(m_length);
    return m_out;
}

void JsonSaveWriter::Start() {
    Put('{');
    m_comma = false;
}

// The closed object is itself an element of whatever surrounds it, so the next key needs a comma.
void JsonSaveWriter::Finish() {
    Put('}');
    m_comma = true;
}

// A null name marks a list element, which gets its comma but no key.
void JsonSaveWriter::Key(const char* name) {
    if (m_comma) Put(',');
    m_comma = true;
    if (!name) return;
    PutString(name);
    Put(':');
}

void JsonSaveWriter::Visit(const char* name, bool& v) {
    Key(name);
    Put(v ? "true" : "false");
}

void JsonSaveWriter::Visit(const char* name, int& v) {
    Key(name);
    PutInt(v);
}

void JsonSaveWriter::Visit(const char* name, float& v) {
    Key(name);
    PutJson(Scene::FloatJson(v));
}

void JsonSaveWriter::Visit(const char* name, double& v) {
    Key(name);
    // The library writes an infinite or not-a-number value as null.
    PutJson(Json(v));
}

void JsonSaveWriter::Visit(const char* name, std::string& v) {
    Key(name);
    PutString(v);
}

void JsonSaveWriter::Visit(const char* name, Platform::Vector2& v) {
    Key(name);
    PutJson(Scene::Vector2Json(v));
}

void JsonSaveWriter::Visit(const char* name, Platform::Vector3& v) {
    Key(name);
    PutJson(Scene::Vector3Json(v));
}

void JsonSaveWriter::Visit(const char* name, Platform::Color& v) {
    Key(name);
    PutJson(Json::array({Scene::FloatJson(v.r), Scene::FloatJson(v.g), Scene::FloatJson(v.b), Scene::FloatJson(v.a)}));
}

void JsonSaveWriter::Visit(const char* name, Platform::Sprite*& v) {
    Key(name);
    // A missing sprite and one without a path both become null.
    if (v && !v->path.empty()) PutString(v->path);
    else Put("null");
}

void JsonSaveWriter::Visit(const char* name, Platform::AudioClip*& v) {
    Key(name);
    if (v && !v->path.empty()) PutString(v->path);
    else Put("null");
}

void JsonSaveWriter::VisitEnum(const char* name, int& v, const Platform::EnumInfo&) {
    Key(name);
    PutInt(v);
}

void JsonSaveWriter::VisitRef(const char* name, Platform::RefAccess& ref) {
    Key(name);
    if (const Platform::SceneObject* target = ref.GetObject()) PutString(Scene::AbsoluteReference(*target));
    else Put("null");
}

bool JsonSaveWriter::BeginRecord(const char* name) {
    Key(name);
    Start();
    return true;
}

void JsonSaveWriter::EndRecord() { Finish(); }

std::size_t JsonSaveWriter::BeginList(const char* name, std::size_t currentSize) {
    Key(name);
    Put('[');
    // The first element must follow the bracket without a comma; its Key then turns the comma on
    // for the second.
    m_comma = false;
    return currentSize;
}

void JsonSaveWriter::EndList() {
    Put(']');
    m_comma = true;
}

}  // namespace Brisolen::Serialization
