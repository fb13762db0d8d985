/*
 * Fills a record from JSON text in two passes. Parse first checks the whole text and lays its
 * values out in m_nodes, parents before children in the order of the text, without touching the
 * record. Read then pushes a frame for the root and hands this reader to the record's field list,
 * whose visits look their values up through Member. m_stack follows the records and lists being
 * visited, and m_ok turns later visits into no-ops after the first failure. Nodes hold offsets
 * into the caller's text, which must stay alive and unchanged until Read returns.
 */
#include "zarlo/persistence/JsonSaveReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "scene/FieldPath.h"
#include "zarlo/persistence/JsonSaveChars.h"

namespace Brisolen::Serialization {

using namespace JsonSaveChars;

std::string JsonSaveReader::Read(std::string_view text, const RecordRef& record) {
    m_error = Parse(text);
    // A text that does not parse ends here, so the record keeps all its values.
    if (!m_error.empty()) return m_error;
    // Node 0 is the root object: Parse accepts nothing but '{' at the start, and Container adds
    // its own node before those of its children.
    m_stack.push_back({0, nullptr});
    m_ok = true;
    record.Fields(*this);
    // Still the empty string from Parse unless a visit called Fail.
    return m_error;
}

std::string JsonSaveReader::Parse(std::string_view text) {
    m_nodes.clear();
    m_decoded.clear();
    m_stack.clear();
    m_stopAt = nullptr;
    // Offsets are 32-bit.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return "too long";
    // A byte-order mark that some editors put first.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Set after the mark is dropped, so node offsets and the column in a message both count from
    // the character behind it.
    m_text = text;
    m_end = text.data() + text.size();
    // Only a guess at the node count to save reallocations; the vector still grows if the text
    // holds more.
    m_nodes.reserve(text.size() / 4 + 8);
    const char* p = SkipSpace(text.data(), m_end);
    if (p == m_end || *p != '{')
        Stop(p, p == m_end ? "no JSON object (the text is empty)" : "a JSON object must start with '{'");
    else if ((p = Value(p, 1)) && (p = SkipSpace(p, m_end)) != m_end) Stop(p, "more text after the JSON object");
    if (!m_stopAt) return "";
    std::size_t line = 1, column = 1;
    for (const char* c = m_text.data(); c < m_stopAt; ++c) {
        if (*c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + m_stopWhy;
}

// Keeps the first place and reason. The null result lets a parsing step report and fail in one
// return, and callers pass it up unchanged.
const char* JsonSaveReader::Stop(const char* p, const char* what) {
    if (!m_stopAt) {
        m_stopAt = p;
        m_stopWhy = what;
    }
    return nullptr;
}

const char* JsonSaveReader::Value(const char* p, int depth) {
    p = SkipSpace(p, m_end);
    if (p == m_end) return Stop(p, "the text ends where a value should be");
    switch (*p) {
        case '{': return Container(p, true, depth);
        case '[': return Container(p, false, depth);
        case '"': return String(p);
        case 't': return Literal(p, "true", Kind::True);
        case 'f': return Literal(p, "false", Kind::False);
        case 'n': return Literal(p, "null", Kind::Null);
        // Anything else is tried as a number, so a stray character is refused there as "not a JSON
        // value".
        default: return Number(p);
    }
}

// Adds the container's node, then those of its contents; an object's members are a key node
// followed by the value's nodes. {"a":[1,2],"b":3} gives 0 object, 1 "a", 2 array, 3 and 4 its
// numbers, 5 "b", 6 the number 3. The array ends with a = 2 and b = 5, the object with a = 2 and b
// = 7.
const char* JsonSaveReader::Container(const char* p, bool object, int depth) {
    // The root has depth 1, so 64 levels pass and the 65th stops. This also bounds the recursion
    // between Value and Container.
    if (depth > MaxDepth) return Stop(p, "nested deeper than 64 levels");
    const char* const end = m_end;
    // An index rather than a reference, because adding the children can move the vector's memory.
    const std::size_t self = m_nodes.size();
    m_nodes.push_back({Tag(object ? Kind::Object : Kind::Array), 0, 0});
    p = SkipSpace(p + 1, end);
    const char close = object ? '}' : ']';
    std::uint32_t count = 0;
    // The empty container is settled before the loop. Inside the loop a comma must be followed by
    // another member or element, so a trailing comma is refused.
    if (p != end && *p == close) {
        ++p;
    } else {
        for (;;) {
            if (object) {
                if (p == end || *p != '"') return Stop(p, "expected a member's name in quotes");
                if (!(p = String(p))) return nullptr;
                p = SkipSpace(p, end);
                if (p == end || *p != ':') return Stop(p, "expected ':' after a member's name");
                ++p;
            }
            if (!(p = Value(p, depth + 1))) return nullptr;
            ++count;
            p = SkipSpace(p, end);
            if (p == end) return Stop(p, object ? "the text ends inside an object" : "the text ends inside a list");
            const char c = *p;
            if (c == close) {
                ++p;
                break;
            }
            if (c != ',') return Stop(p, object ? "expected ',' or '}'" : "expected ',' or ']'");
            ++p;
            // A list needs no skip here, since Value skips space itself; the check for a name's
            // quote does not.
            if (object) p = SkipSpace(p, end);
        }
    }
    // The count and the end index are known only once the last descendant has been added.
    m_nodes[self].a = count;
    m_nodes[self].b = static_cast<std::uint32_t>(m_nodes.size());
    return p;
}

// The quick path: a string of plain characters up to its closing quote is not copied, its node
// just points into the text. Anything else, including the end of the text, goes on to
// EscapedString.
const char* JsonSaveReader::String(const char* p) {
    const char* const start = ++p;
    const char* const end = m_end;
    while (p != end && IsPlain(static_cast<unsigned char>(*p))) ++p;
    if (p != end && *p == '"') {
        m_nodes.push_back({Tag(Kind::String), Offset(start), static_cast<std::uint32_t>(p - start)});
        return p + 1;
    }
    return EscapedString(start, p);
}

// Copies nothing until the first backslash, so a string with only multi-byte characters still
// points into the text. For ab\ncd, the backslash moves "ab" into m_decoded, the escape adds a
// newline, the next run adds "cd", and the node gets length 5.
const char* JsonSaveReader::EscapedString(const char* start, const char* p) {
    const char* const end = m_end;
    bool escaped = false;
    std::size_t decodedStart = 0;
    for (;;) {
        // A run of characters that stand for themselves.
        const char* run = p;
        while (run != end && IsPlain(static_cast<unsigned char>(*run))) ++run;
        if (escaped) m_decoded.append(p, run);
        p = run;
        // Reported at the opening quote, as the end of the text would say little about which
        // string was left open.
        if (p == end) return Stop(start - 1, "a string without its closing quote");
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') break;
        if (c == '\\') {
            if (!escaped) {
                escaped = true;
                // An offset, not a pointer: all decoded strings share m_decoded, whose memory
                // moves as it grows.
                decodedStart = m_decoded.size();
                m_decoded.append(start, p);
            }
            // Kept because p becomes null when decoding fails, and the message needs the place of
            // the backslash.
            const char* escape = p;
            if (!(p = DecodeEscape(p + 1, end, m_decoded))) return Stop(escape, "an invalid escape in a string");
            continue;
        }
        if (c < 0x20) return Stop(p, "a control character in a string (escape it)");
        // At or above 0x80: one whole UTF-8 sequence.
        const std::size_t n = Utf8Length(m_text, static_cast<std::size_t>(p - m_text.data()));
        if (n == 0) return Stop(p, "a string that is not valid UTF-8");
        if (escaped) m_decoded.append(p, p + n);
        p += n;
    }
    if (escaped)
        m_nodes.push_back({Tag(Kind::String, true), static_cast<std::uint32_t>(decodedStart),
                           static_cast<std::uint32_t>(m_decoded.size() - decodedStart)});
    else m_nodes.push_back({Tag(Kind::String), Offset(start), static_cast<std::uint32_t>(p - start)});
    return p + 1;
}

const char* JsonSaveReader::Number(const char* p) {
    const char* const start = p;
    bool integer = true;
    if (!(p = ScanNumber(p, m_end, integer))) return Stop(start, "not a JSON value");
    // A number beyond the range of a double spoils the whole text, wherever it is.
    double value = 0;
    // The value is only a range check and is dropped; the node keeps the number's text, which is
    // converted when a field asks for it.
    const auto [last, ec] = std::from_chars(start, p, value);
    if (ec != std::errc() || last != p) return Stop(start, "a number out of range");
    m_nodes.push_back({Tag(Kind::Number, false, integer), Offset(start), static_cast<std::uint32_t>(p - start)});
    return p;
}

const char* JsonSaveReader::Literal(const char* p, std::string_view word, Kind kind) {
    // The length is compared first so that memcmp stays inside the text. Letters after the word,
    // as in truex, are refused by the caller, which expects a separator or a closing bracket
    // there.
    if (static_cast<std::size_t>(m_end - p) < word.size() || std::memcmp(p, word.data(), word.size()) != 0)
        return Stop(p, "not a JSON value");
    m_nodes.push_back({Tag(kind), 0, 0});
    return p + word.size();
}

// Steps over a value with all its descendants: a container's b is already the index behind them,
// while other values take one node.
std::uint32_t JsonSaveReader::After(std::uint32_t node) const {
    const Node& n = m_nodes[node];
    return n.kind() == Kind::Array || n.kind() == Kind::Object ? n.b : node + 1;
}

// The key's text has no terminator, so its length drives the loop, and the test for the end of
// name comes first to avoid reading past it. Key "hp" against name "hpMax" matches two characters
// and then fails, since name[2] is 'M'.
bool JsonSaveReader::SameKey(const Node& key, const char* name) const {
    const char* k = KeyData(key);
    for (std::uint32_t c = 0; c < key.b; ++c)
        if (name[c] == '\0' || name[c] != k[c]) return false;
    return name[key.b] == '\0';
}

const char* JsonSaveReader::KeyData(const Node& n) const {
    return (n.decoded() ? m_decoded.data() : m_text.data()) + n.a;
}

std::string_view JsonSaveReader::StringOf(const Node& n) const { return {KeyData(n), n.b}; }

// In a list, a call consumes the next element and ignores the name, so a visit must call this just
// once per element. In an object it searches and changes nothing, so fields may come in another
// order than the members.
int JsonSaveReader::Member(const char* name) {
    Frame& top = m_stack.back();
    // Inside a missing record or list nothing is found, so the fields below it keep their values.
    if (top.node < 0) return -1;
    const Node& container = m_nodes[static_cast<std::size_t>(top.node)];
    if (container.kind() == Kind::Array) {
        if (top.left == 0) return -1;
        --top.left;
        ++top.taken;
        const std::uint32_t at = top.next;
        top.next = After(at);
        return static_cast<int>(at);
    }
    if (!name) return -1;
    // The last member of that name (as the full reader, whose objects keep the last of equal keys).
    int found = -1;
    // The first key directly follows its object, and a key's value sits one node further; stepping
    // over that value leads to the next key.
    std::uint32_t at = static_cast<std::uint32_t>(top.node) + 1;
    for (std::uint32_t i = 0; i < container.a; ++i) {
        if (SameKey(m_nodes[at], name)) found = static_cast<int>(at + 1);
        at = After(at + 1);
    }
    return found;
}

// Builds the place from the open frames plus name, so it must run before the frames are popped.
// With three elements taken the index is 2; -1 marks a frame without a current element.
std::string JsonSaveReader::PathOf(const char* name) const {
    // A list frame has elements; the one being read is the last taken.
    return Scene::FieldPath(m_stack, name, [](const Frame& f) {
        return f.node >= 0 && f.left + f.taken > 0 ? static_cast<long>(f.taken) - 1 : -1L;
    });
}

// The field list keeps running after a failure; clearing m_ok makes the remaining visits leave
// their fields alone, and the first message stands.
void JsonSaveReader::Fail(const char* name, const char* what) {
    if (!m_ok) return;
    m_ok = false;
    m_error = PathOf(name) + ": " + what;
}

void JsonSaveReader::VisitValue(const char* name) {
    if (m_ok && Member(name) >= 0) Fail(name, "a field of a kind save files do not hold");
}

void JsonSaveReader::Visit(const char* name, bool& v) {
    if (!m_ok) return;
    const int at = Member(name);
    if (at < 0) return;
    const Kind k = m_nodes[static_cast<std::size_t>(at)].kind();
    if (k == Kind::True || k == Kind::False) v = k == Kind::True;
    else Fail(name, "expected true or false");
}

void JsonSaveReader::Visit(const char* name, int& v) {
    if (!m_ok) return;
    const int at = Member(name);
    if (at < 0) return;
    const Node& n = m_nodes[static_cast<std::size_t>(at)];
    // Wider than the field, so that 2147483648 converts and is then refused by the range test
    // instead of wrapping.
    long long value = 0;
    const std::string_view text = StringOf(n);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The kind has to be tested as well: the text of the string "12" would convert just as
    // cleanly.
    if (n.kind() == Kind::Number && n.integer() && ec == std::errc() && end == text.data() + text.size() &&
        value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        v = static_cast<int>(value);
    else Fail(name, "expected a whole number that fits in 32 bits");
}

// False when the member is missing or a failure was noted; out counts only when this returns true.
bool JsonSaveReader::Number(const char* name, double& out) {
    const int at = Member(name);
    if (at < 0) return false;
    const Node& n = m_nodes[static_cast<std::size_t>(at)];
    if (n.kind() != Kind::Number) {
        Fail(name, "expected a number");
        return false;
    }
    if (!JsonSaveChars::NumberValue(StringOf(n), n.integer(), out)) Fail(name, "a number out of range");
    return m_ok;
}

void JsonSaveReader::Visit(const char* name, float& v) {
    double d = 0;
    if (!m_ok || !Number(name, d)) return;
    // Checked before narrowing, because converting a double beyond float's range is undefined.
    // 1e39 is a valid double but fails here.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) Fail(name, "a number out of range");
    else v = static_cast<float>(d);
}

void JsonSaveReader::Visit(const char* name, double& v) {
    double d = 0;
    if (m_ok && Number(name, d)) v = d;
}

void JsonSaveReader::Visit(const char* name, std::string& v) {
    if (!m_ok) return;
    const int at = Member(name);
    if (at < 0) return;
    const Node& n = m_nodes[static_cast<std::size_t>(at)];
    // Assigned by length, so a zero character inside the string does not cut it short.
    if (n.kind() == Kind::String) v.assign(KeyData(n), n.b);
    else Fail(name, "expected a string");
}

bool JsonSaveReader::BeginRecord(const char* name) {
    if (!m_ok) return false;
    const int at = Member(name);
    if (at >= 0 && m_nodes[static_cast<std::size_t>(at)].kind() != Kind::Object) {
        Fail(name, "expected an object {...}");
        return false;
    }
    // A missing record is entered too, with node -1: its fields are visited but find nothing. A
    // failure returns false without pushing, so EndRecord belongs only to a call that returned
    // true.
    m_stack.push_back({at, name});
    return true;
}

void JsonSaveReader::EndRecord() { m_stack.pop_back(); }

// Returns how many elements to visit: the text's count, the current size when the list is missing,
// or 0 after a failure. Unlike BeginRecord it pushes a frame on every path, so EndList must follow
// each call.
std::size_t JsonSaveReader::BeginList(const char* name, std::size_t currentSize) {
    // Tests m_ok first, so that no element of an enclosing list is consumed after a failure.
    const int at = m_ok ? Member(name) : -1;
    if (at >= 0 && m_nodes[static_cast<std::size_t>(at)].kind() != Kind::Array) Fail(name, "expected a list [...]");
    if (!m_ok) {
        m_stack.push_back({-1, name});
        return 0;
    }
    if (at < 0) {
        m_stack.push_back({-1, name});
        return currentSize;
    }
    const Node& list = m_nodes[static_cast<std::size_t>(at)];
    // The first element directly follows the list's node. For an empty list that index is not an
    // element, but left is 0 and Member stops before using it.
    m_stack.push_back({at, name, static_cast<std::uint32_t>(at) + 1, list.a});
    return list.a;
}

void JsonSaveReader::EndList() { m_stack.pop_back(); }

}  // namespace Brisolen::Serialization
