/*
 * Appends compact JSON to m_out while a record's fields are visited. A visit calls Key for the
 * comma and the name, then a Put helper for the value. m_comma is all that is remembered about
 * nesting: opening an object or list clears it, closing one sets it, so no stack is needed. m_out
 * is usually longer than the text, whose end is m_length. The order is Start, the fields, Finish,
 * then Text.
 */
#include "zarlo/persistence/JsonSaveWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "scene/JsonWriteVisitor.h"
#include "zarlo/persistence/JsonSaveChars.h"

namespace Brisolen::Serialization {

namespace {

using Json = nlohmann::ordered_json;

using JsonSaveChars::IsPlain;
using JsonSaveChars::Utf8Length;

}  // namespace

// At least doubles, with 4096 spare characters beyond the request: an empty buffer asked for 24
// becomes 4120. Resizing can move the memory, so a pointer from an earlier Space call must not be
// used afterwards.
void JsonSaveWriter::Grow(std::size_t n) { m_out.resize(std::max(m_out.size() * 2, m_length + n + 4096)); }

void JsonSaveWriter::PutInt(long long v) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits
    // and ec needs no test.
    char* at = Space(24);
    const auto [end, ec] = std::to_chars(at, at + 24, v);
    m_length += static_cast<std::size_t>(end - at);
}

void JsonSaveWriter::PutJson(const nlohmann::ordered_json& j) {
    // Indent -1 gives the compact form, false leaves characters beyond ASCII unescaped, and
    // replace writes U+FFFD where the default handler would throw.
    Put(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonSaveWriter::PutString(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    // At most six characters for each one of s (an escape of a control character), and the quotes.
    char* const begin = Space(6 * s.size() + 2);
    // The worst case is reserved up front, so the loop writes without checks. m_length stays put
    // until the string is complete.
    char* out = begin;
    *out++ = '"';
    const char* p = s.data();
    const char* const end = p + s.size();
    for (;;) {
        if (end - p >= 16) {
            const char* run = JsonSaveChars::PlainRun(p, end);
            std::memcpy(out, p, static_cast<std::size_t>(run - p));
            out += run - p;
            p = run;
        } else {
            while (p != end && IsPlain(static_cast<unsigned char>(*p))) *out++ = *p++;
        }
        if (p == end) break;
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            const std::size_t len = Utf8Length(s, static_cast<std::size_t>(p - s.data()));
            if (len == 0) {
                // Not UTF-8: the JSON library's replacement rules, for the whole string.
                PutJson(Json(std::string(s)));
                return;
            }
            std::memcpy(out, p, len);
            out += len;
            p += len;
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
        ++p;
    }
    *out++ = '"';
    m_length += static_cast<std::size_t>(out - begin);
}

std::string& JsonSaveWriter::Text() {
    // Cuts off the spare space. The result refers to the writer's own string, not a copy.
    m_out.resize(m_length);
    return m_out;
}

void JsonSaveWriter::Start() {
    Put('{');
    m_comma = false;
}

void JsonSaveWriter::Finish() {
    Put('}');
    // The closed object is itself a value, so whatever follows it at the outer level needs a
    // comma.
    m_comma = true;
}

// A second member hp yields ,"hp": while a list element, whose name is null, gets at most the
// comma.
void JsonSaveWriter::Key(const char* name) {
    // Names up to this long of printable ASCII without escapes are copied as they are.
    constexpr std::ptrdiff_t kShortName = 48;
    // The four extra characters are the comma, two quotes and the colon.
    char* const begin = Space(kShortName + 4);
    char* out = begin;
    if (m_comma) *out++ = ',';
    m_comma = true;
    if (name) {
        const std::size_t separator = static_cast<std::size_t>(out - begin);
        *out++ = '"';
        const char* n = name;
        while (*n != '\0' && n - name < kShortName && IsPlain(static_cast<unsigned char>(*n))) *out++ = *n++;
        // The copy stopped early, at a character that is not plain or after 48 characters. A name
        // of exactly 48 plain characters has reached its end and stays on the quick path.
        if (*n != '\0') {
            // Any other name: through the string writer, after the separator.
            m_length += separator;
            // Only the separator has been counted, so this overwrites the opening quote and the
            // part of the name already copied.
            PutString(name);
            Put(':');
            return;
        }
        *out++ = '"';
        *out++ = ':';
    }
    m_length += static_cast<std::size_t>(out - begin);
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
    // The JSON library writes NaN and infinities as null.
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
    // An asset is stored by its path; no asset and an asset with an empty path both become null.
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
    // Key has to run first: it sets m_comma, which Start then clears for the record's first
    // member.
    Key(name);
    Start();
    return true;
}

void JsonSaveWriter::EndRecord() { Finish(); }

std::size_t JsonSaveWriter::BeginList(const char* name, std::size_t currentSize) {
    Key(name);
    Put('[');
    m_comma = false;
    return currentSize;
}

void JsonSaveWriter::EndList() {
    Put(']');
    // Needed above all after an empty list, where m_comma is still false from BeginList and the
    // next member would lose its comma.
    m_comma = true;
}

}  // namespace Brisolen::Serialization
