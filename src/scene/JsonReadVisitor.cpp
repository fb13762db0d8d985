/*
 * Fills C++ fields from a JSON tree: the caller's visit function names its fields one after
 * another, and each Visit overload fetches the matching value through Member(), converts it and
 * stores it. A missing or unsuitable value leaves the field as it was, and an unsuitable one also
 * adds an error with its path, so reading goes on and one pass can gather several problems. A
 * stack of frames holds the record or list being read; the Begin and End calls must pair up, since
 * both lookups and error paths depend on it. Finish() comes last and checks the root for members
 * that were not read.
 */
#include "scene/JsonReadVisitor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/Resources.h"
#include "platform/World.h"
#include "scene/FieldPath.h"
#include "scene/Suggest.h"

namespace Brisolen::Scene {

using Json = nlohmann::json;

namespace {

// The length must match exactly, so [1, 2, 3] is no Vector2. On failure out may be partly written,
// which is why callers pass a local array and copy it only on success.
bool ReadFloats(const Json& j, float* out, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!ReadFloat(j[i], out[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The two accepted lengths make the digits come in whole pairs, so s[i + 1] stays inside the
// string. Alpha keeps its 1 when only six digits are given: "#FF8000" gives 255/255, 128/255,
// 0/255 and 1.
bool ReadHexColor(const std::string& s, Platform::Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

std::string EnumNames(const Platform::EnumInfo& info) {
    std::string out;
    for (auto& e : info.entries) {
        if (!out.empty()) out += ", ";
        out += std::string(e.name) + " (" + std::to_string(e.value) + ")";
    }
    return out;
}

// A whole number that fits in 32 bits.
bool ReadInt(const Json& j, int& out) {
    // Tested before the signed case because is_number_integer() is true for unsigned values too.
    // Read as a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the range
    // test.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())) return false;
    } else if (j.is_number_integer()) {
        const std::int64_t n = j.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    } else {
        // A number written with a fraction or exponent is stored as floating point and ends here,
        // so 3.0 is refused as well as 3.5.
        return false;
    }
    out = static_cast<int>(j.get<std::int64_t>());
    return true;
}

// A resource path value: true with an empty path for none.
bool ResourcePath(const Json& j, std::string& path) {
    if (j.is_null()) path.clear();
    else if (j.is_string()) path = j.get<std::string>();
    else return false;
    return true;
}

}  // namespace

bool ReadFloat(const Json& j, float& out) {
    // Anything that is not a number becomes NaN, so the finite test below refuses it too.
    const double d = j.is_number() ? j.get<double>() : std::numeric_limits<double>::quiet_NaN();
    // The range is tested before the cast, as converting a double beyond float's range is
    // undefined; 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadVector2(const Json& j, Platform::Vector2& out) {
    float f[2];
    if (!ReadFloats(j, f, 2)) return false;
    out = {f[0], f[1]};
    return true;
}

bool ReadVector3(const Json& j, Platform::Vector3& out) {
    float f[3];
    if (!ReadFloats(j, f, 3)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}

bool ReadColor(const Json& j, Platform::Color& out) {
    if (j.is_string()) return ReadHexColor(j.get<std::string>(), out);
    float f[4] = {1.f, 1.f, 1.f, 1.f};
    // Three numbers are read as an opaque colour, the fourth staying 1. A value that is not an
    // array asks for four and is refused in ReadFloats. Components are not clamped: [2, 0, 0] is
    // stored as it stands.
    if (!ReadFloats(j, f, j.is_array() && j.size() == 3 ? 3 : 4)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

std::string DescribeJson(const Json& j) {
    std::string text = j.dump();
    if (text.size() > 40) {
        // 37 bytes and the three dots make 40, the longest text returned. The byte at cut is the
        // first one dropped, so the loop steps back while that byte continues a character.
        std::size_t cut = 37;
        // Not inside a UTF-8 sequence: messages stay valid text.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return text;
}

// The frames point into the JSON given here and do not copy it, so it must outlive the reader.
JsonReadVisitor::JsonReadVisitor(const Json& object, JsonReadOptions options) : m_options(std::move(options)) {
    if (object.is_object()) {
        m_stack.push_back({&object, nullptr});
    } else {
        // The empty frame keeps the stack from being empty: later visits find no value, leave
        // their fields alone and add no further errors.
        m_stack.push_back({nullptr, nullptr});
        m_errors.push_back({"", "expected an object, found " + DescribeJson(object)});
    }
}

// Reads one bare value instead of an object's members: the first lookup at the root gets the whole
// value, whatever name it asks for. Deeper frames work as usual, so the value may itself be a
// record or a list.
JsonReadVisitor JsonReadVisitor::ForValue(const Json& value, JsonReadOptions options) {
    JsonReadVisitor r;
    r.m_options = std::move(options);
    r.m_singleValue = true;
    r.m_stack.push_back({&value, nullptr});
    return r;
}

// Finds the value for the next visit, or null when there is none. In a list the name is ignored
// and each call moves on by one element, so visits must come in element order. In an object the
// member is also noted as taken, for the unknown field check.
const Json* JsonReadVisitor::Member(const char* name) {
    Frame& top = m_stack.back();
    if (!top.node) return nullptr;
    if (m_singleValue && m_stack.size() == 1) {
        if (top.index++ > 0) return nullptr;
        return top.node;
    }
    if (top.node->is_array()) return top.index < top.node->size() ? &(*top.node)[top.index++] : nullptr;
    if (!name) return nullptr;
    auto it = top.node->find(name);
    if (it == top.node->end()) return nullptr;
    ++top.taken;
    if (top.takenNames.empty()) top.takenNames.reserve(top.node->size());
    // Only the pointer is kept, so the name must stay valid until the frame has been checked.
    top.takenNames.push_back(name);
    return &*it;
}

std::string JsonReadVisitor::PathOf(const char* name) const {
    return FieldPath(m_stack, name, [](const Frame& f) {
        // Member() has already moved past the element being read, hence the minus one: while the
        // third element is read, index is 3 and the path shows [2].
        return f.node && f.node->is_array() ? static_cast<long>(f.index) - 1 : -1L;
    });
}

void JsonReadVisitor::Fail(const char* name, std::string problem) {
    m_errors.push_back({PathOf(name), std::move(problem)});
}

void JsonReadVisitor::FailExpected(const char* name, const char* expected, const Json& found) {
    Fail(name, std::string("expected ") + expected + ", found " + DescribeJson(found));
}

void JsonReadVisitor::Visit(const char* name, bool& v) {
    if (const Json* j = Member(name)) {
        if (j->is_boolean()) v = j->get<bool>();
        else FailExpected(name, "true or false", *j);
    }
}

void JsonReadVisitor::Visit(const char* name, int& v) {
    const Json* j = Member(name);
    if (j && !ReadInt(*j, v)) FailExpected(name, "a whole number that fits in 32 bits", *j);
}

void JsonReadVisitor::Visit(const char* name, float& v) {
    const Json* j = Member(name);
    if (!j) return;
    if (!ReadFloat(*j, v)) FailExpected(name, "a number", *j);
}

void JsonReadVisitor::Visit(const char* name, double& v) {
    const Json* j = Member(name);
    if (!j) return;
    if (j->is_number() && std::isfinite(j->get<double>())) v = j->get<double>();
    else FailExpected(name, "a number", *j);
}

void JsonReadVisitor::Visit(const char* name, std::string& v) {
    if (const Json* j = Member(name)) {
        if (j->is_string()) v = j->get<std::string>();
        else FailExpected(name, "a string", *j);
    }
}

void JsonReadVisitor::Visit(const char* name, Platform::Vector2& v) {
    if (const Json* j = Member(name))
        if (!ReadVector2(*j, v)) FailExpected(name, "[x, y]", *j);
}

void JsonReadVisitor::Visit(const char* name, Platform::Vector3& v) {
    if (const Json* j = Member(name))
        if (!ReadVector3(*j, v)) FailExpected(name, "[x, y, z]", *j);
}

void JsonReadVisitor::Visit(const char* name, Platform::Color& v) {
    if (const Json* j = Member(name))
        if (!ReadColor(*j, v)) FailExpected(name, "a colour [r, g, b, a] or \"#RRGGBB\" or \"#RRGGBBAA\"", *j);
}

void JsonReadVisitor::Visit(const char* name, Platform::Sprite*& v) {
    const Json* j = Member(name);
    if (!j) return;
    std::string path;
    if (!ResourcePath(*j, path)) return FailExpected(name, "a sprite path or null", *j);
    // Both null and "" mean no sprite and clear the pointer, which differs from a missing member,
    // where the old sprite stays.
    if (path.empty()) {
        v = nullptr;
    } else if (!Platform::World::Current()) {
        Fail(name, "no resources to load sprite \"" + path + "\" from");
    } else if (Platform::Sprite* s = Platform::Resources::Get().LoadSprite(path)) {
        v = s;
    } else {
        const std::size_t slash = path.rfind('/');
        // The suggestions come from the folder the path names: "sprites/ui/cup" lists
        // "sprites/ui", and a path without a slash lists the empty folder name.
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
        std::string problem = "no sprite \"" + path + "\" (.svg or .png)";
        if (folder == "sprites/emoji")
            problem += "; the emoji pictures are named by the rows of content/emoji-names.txt";
        Fail(name, problem + DidYouMean(path, Platform::Resources::Get().ListFolder(folder, {".svg", ".png"})));
    }
}

void JsonReadVisitor::Visit(const char* name, Platform::AudioClip*& v) {
    const Json* j = Member(name);
    if (!j) return;
    std::string path;
    if (!ResourcePath(*j, path)) return FailExpected(name, "an audio clip path or null", *j);
    if (path.empty()) {
        v = nullptr;
    } else if (!Platform::World::Current()) {
        Fail(name, "no resources to load audio clip \"" + path + "\" from");
    } else if (Platform::AudioClip* c = Platform::Resources::Get().LoadAudioClip(path)) {
        v = c;
    } else {
        Fail(name, "no audio clip \"" + path + "\" (.wav or .ogg)");
    }
}

// Accepts an entry's name, matched exactly, or its number. With entries Red = 0 and Blue = 2,
// "Blue" and 2 both store 2, while 1 fails with "expected one of Red (0), Blue (2), found 1". A
// number in quotes counts as a name.
void JsonReadVisitor::VisitEnum(const char* name, int& v, const Platform::EnumInfo& info) {
    const Json* j = Member(name);
    if (!j) return;
    const auto& entries = info.entries;
    if (const std::string* s = j->get_ptr<const std::string*>()) {
        auto it =
            std::find_if(entries.begin(), entries.end(), [s](const Platform::EnumEntry& e) { return *s == e.name; });
        if (it != entries.end()) {
            v = it->value;
            return;
        }
    } else if (int n = 0; ReadInt(*j, n)) {
        // An enum with no listed entries takes any whole number that fits.
        if (entries.empty() ||
            std::any_of(entries.begin(), entries.end(), [n](const Platform::EnumEntry& e) { return e.value == n; })) {
            v = n;
            return;
        }
    }
    std::string problem = "expected one of " + (entries.empty() ? std::string("the whole numbers") : EnumNames(info)) +
                          ", found " + DescribeJson(*j);
    if (const std::string* s = j->get_ptr<const std::string*>()) {
        std::vector<std::string> names;
        for (const Platform::EnumEntry& e : entries) names.emplace_back(e.name);
        problem += DidYouMean(*s, names);
    }
    Fail(name, std::move(problem));
}

void JsonReadVisitor::VisitRef(const char* name, Platform::RefAccess& ref) {
    // Counted before the lookup, so a reference field missing from the JSON still uses up its
    // number. The ordinal thus follows the order of visits and not what the JSON holds.
    const int ordinal = m_refOrdinal++;
    const Json* j = Member(name);
    if (!j) return;
    // Handled before the resolver is needed, so null can clear a reference even where references
    // cannot be read.
    if (j->is_null()) return ref.Clear();
    if (!m_options.references) return Fail(name, "references cannot be read here");
    if (!j->is_string() && !j->is_object())
        return FailExpected(name, "a reference (\"@/A/B\", \"@./C\", \"@../B\", {\"prefab\": ...} or null)", *j);
    std::string problem = m_options.references->ReadReference(*j, ref, ordinal, PathOf(name));
    if (!problem.empty()) Fail(name, std::move(problem));
}

bool JsonReadVisitor::BeginRecord(const char* name) {
    const Json* j = Member(name);
    if (j && !j->is_object()) {
        FailExpected(name, "an object", *j);
        j = nullptr;
    }
    // A frame is pushed even when the record is missing or of the wrong type, so EndRecord() has
    // one to pop. With a null node the visits inside find nothing and the fields keep their
    // values.
    m_stack.push_back({j, name});
    return true;
}

void JsonReadVisitor::EndRecord() {
    // Must run before the pop, since the error paths are built from the stack that still includes
    // this record.
    ReportUnknownMembers(m_stack.back());
    m_stack.pop_back();
}

std::size_t JsonReadVisitor::BeginList(const char* name, std::size_t currentSize) {
    const Json* j = Member(name);
    if (j && !j->is_array()) {
        FailExpected(name, "a list [...]", *j);
        j = nullptr;
    }
    m_stack.push_back({j, name});
    // The number of elements to visit. Without a usable list it is the caller's own size, so the
    // existing elements are visited and left unchanged; an empty list gives 0.
    return j ? j->size() : currentSize;
}

void JsonReadVisitor::EndList() { m_stack.pop_back(); }

void JsonReadVisitor::ReportUnknownMembers(const Frame& frame) {
    if (!m_options.unknownMembersAreErrors || !frame.node || !frame.node->is_object()) return;
    // The root is recognised by address, so callers must pass the frame on the stack and not a
    // copy. Ignored members are allowed at the root only; the same name in a nested record is
    // reported.
    const bool top = &frame == &m_stack.front();
    auto taken = [&frame](const std::string& key) {
        return std::any_of(frame.takenNames.begin(), frame.takenNames.end(),
                           [&key](const char* n) { return key == n; });
    };
    // Most objects hold only fields and ignored members: nothing to look for.
    std::size_t ignored = 0;
    if (top)
        for (const std::string& key : m_options.ignoredMembers)
            ignored += frame.node->contains(key) && !taken(key) ? 1u : 0u;
    // A record of three members with two taken and one ignored adds up to 3 and is done. An
    // ignored name that was also visited counts as taken only, so it is not added twice.
    if (frame.taken + ignored == frame.node->size()) return;
    for (auto it = frame.node->begin(); it != frame.node->end(); ++it) {
        const std::string& key = it.key();
        if (taken(key)) continue;
        if (top && std::find(m_options.ignoredMembers.begin(), m_options.ignoredMembers.end(), key) !=
                       m_options.ignoredMembers.end())
            continue;
        // Reported as a field of the record that holds it.
        std::string path = PathOf(nullptr);
        m_errors.push_back({path.empty() ? key : path + "." + key, "unknown field", it.value().dump()});
    }
}

void JsonReadVisitor::Finish() {
    // The root has no EndRecord(), so its check happens here, once all fields are visited; a
    // second call would report the same members again. A single value is skipped because its root
    // frame records no taken names, and an object read that way would have every member reported.
    if (!m_singleValue) ReportUnknownMembers(m_stack.front());
}

// The returned list is empty when no problem was found. Fields that read well are already stored
// even when others failed.
std::vector<FieldError> ReadFields(const Json& object, const std::function<void(Platform::FieldVisitor&)>& visit,
                                   const JsonReadOptions& options) {
    JsonReadVisitor reader(object, options);
    visit(reader);
    reader.Finish();
    return reader.Errors();
}

}  // namespace Brisolen::Scene
