/*
 * Converts an element rect's stored values to and from the "rect" entry of an object. Of captures
 * the rect's current values, Read lays the entry's keys over them and brings the result into
 * range, and ApplyTo sends everything back to the rect. Write goes the other way and keeps just
 * what differs from a default RectKeys. The five 2-vectors go through the shared Fields list,
 * while scale and rotation are handled by hand because they have shorter forms.
 */
#include "scene/RectKeys.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "scene/JsonReadVisitor.h"
#include "scene/JsonWriteVisitor.h"
#include "scene/Suggest.h"

namespace Brisolen::Scene {

namespace {

// Picks the stored values out of the rect's own field list, by name.
class RectCapture final : public Platform::FieldVisitor {
public:
    explicit RectCapture(RectKeys& k) : m_k(k) {}
    using Platform::FieldVisitor::Visit;
    // The rect's own field names are matched here, and they differ from the file's keys:
    // anchoredPosition is stored as pos. A name that matches nothing is passed over.
    void Visit(const char* name, Platform::Vector2& v) override {
        if (!std::strcmp(name, "anchorMin")) m_k.anchorMin = v;
        else if (!std::strcmp(name, "anchorMax")) m_k.anchorMax = v;
        else if (!std::strcmp(name, "pivot")) m_k.pivot = v;
        else if (!std::strcmp(name, "anchoredPosition")) m_k.pos = v;
        else if (!std::strcmp(name, "size")) m_k.size = v;
    }
    void Visit(const char* name, Platform::Vector3& v) override {
        if (!std::strcmp(name, "scale")) m_k.scale = v;
        else if (!std::strcmp(name, "rotation")) m_k.rotation = v;
    }
    // Nested records are declined, so a field inside one can't be mistaken for a value of the
    // rect.
    bool BeginRecord(const char*) override { return false; }

private:
    RectKeys& m_k;
};

}  // namespace

RectKeys RectKeys::Of(Platform::ElementRect& rect) {
    RectKeys k;
    RectCapture capture(k);
    rect.VisitFields(capture);
    return k;
}

// Writes all seven values, including those the entry didn't give. Starting from Of is what lets a
// prefab instance keep its cloned values for missing keys.
void RectKeys::ApplyTo(Platform::ElementRect& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(pos);
    rect.SetSize(size);
    rect.SetScale(scale);
    rect.SetRotation(rotation);
}

std::vector<std::string> RectKeys::Keys() {
    // Takes Vector2 fields alone, so adding another type to Fields fails to compile until this is
    // extended.
    struct Names {
        std::vector<std::string> out;
        void operator()(const char* name, Platform::Vector2&, const char*) { out.emplace_back(name); }
    } names;
    RectKeys keys;
    keys.Fields(names);
    names.out.emplace_back(ScaleKey);
    names.out.emplace_back(RotationKey);
    return names.out;
}

std::vector<std::pair<std::string, std::string>> RectKeys::Read(const nlohmann::json& entry) {
    std::vector<std::pair<std::string, std::string>> problems;
    JsonReadOptions options;
    // Without this the two keys handled below would be reported as unknown fields.
    options.ignoredMembers = {ScaleKey, RotationKey};
    for (auto& e : ReadFields(
             entry, [this](Platform::FieldVisitor& v) { Fields(v); }, options)) {
        // Relies on the exact problem text that the JSON reader gives.
        if (e.problem == "unknown field") e.problem += DidYouMean(e.field, Keys());
        problems.emplace_back(e.field, e.problem);
    }
    // ReadFields has already reported the wrong type; there are no keys to look up.
    if (!entry.is_object()) return problems;
    if (auto it = entry.find(ScaleKey); it != entry.end()) {
        Platform::Vector2 xy;
        float s = 1.f;
        if (ReadFloat(*it, s)) {
            // A number scales x and y and leaves z at 1: 2 becomes (2, 2, 1), and [2, 3] becomes
            // (2, 3, 1).
            scale = {s, s, 1.f};
        } else if (ReadVector2(*it, xy)) {
            scale = {xy.x, xy.y, 1.f};
        } else if (!ReadVector3(*it, scale)) {
            problems.emplace_back(ScaleKey, "expected a number, [x, y] or [x, y, z], found " + DescribeJson(*it));
        }
    }
    if (auto it = entry.find(RotationKey); it != entry.end()) {
        // Just z is replaced; x and y stay as captured.
        if (!ReadFloat(*it, rotation.z))
            problems.emplace_back(RotationKey, "expected a number (degrees), found " + DescribeJson(*it));
    }
    // Checks every value, so one that came from the rect and not from the entry can be reported
    // too.
    ClampToRanges(problems);
    return problems;
}

void RectKeys::ClampToRanges(std::vector<std::pair<std::string, std::string>>& problems) {
    // One problem per key, naming the range and what it is in.
    const auto clamp = [&problems](const char* key, std::initializer_list<float*> values, float limit,
                                   const char* unit) {
        // One flag for the whole key: pos [250000, -200000] becomes [100000, -100000] with a
        // single problem.
        bool outside = false;
        for (float* v : values) {
            if (*v >= -limit && *v <= limit) continue;
            outside = true;
            *v = *v > 0.f ? limit : -limit;  // NaN too goes to an end
        }
        if (outside) {
            // Has to hold the longest unit text below; snprintf would cut a longer message.
            char range[96];
            std::snprintf(range, sizeof range, "outside %g..%g (%s); the nearest value inside is used",
                          static_cast<double>(-limit), static_cast<double>(limit), unit);
            problems.emplace_back(key, range);
        }
    };
    clamp("anchorMin", {&anchorMin.x, &anchorMin.y}, MaxFraction, "fractions of the parent's size");
    clamp("anchorMax", {&anchorMax.x, &anchorMax.y}, MaxFraction, "fractions of the parent's size");
    clamp("pivot", {&pivot.x, &pivot.y}, MaxFraction, "fractions of the own size");
    clamp("pos", {&pos.x, &pos.y}, MaxUnits, "canvas units");
    clamp("size", {&size.x, &size.y}, MaxUnits, "canvas units");
    clamp(ScaleKey, {&scale.x, &scale.y, &scale.z}, MaxScale, "times");
    clamp(RotationKey, {&rotation.z}, MaxDegrees, "degrees");
}

nlohmann::ordered_json RectKeys::Write() const {
    using Json = nlohmann::ordered_json;
    // Fields and the visitors take non-const references, so a const method has to walk a copy.
    RectKeys self = *this, defaults;
    const Json mine = WriteFields([&self](Platform::FieldVisitor& v) { self.Fields(v); });
    // Both objects come from the same field list, so each key of mine exists in theirs.
    const Json theirs = WriteFields([&defaults](Platform::FieldVisitor& v) { defaults.Fields(v); });
    Json out = Json::object();
    for (auto& [key, value] : mine.items())
        if (value != theirs[key]) out[key] = value;
    if (!(scale == defaults.scale)) {
        // z is tested first because the shorter forms read back with z 1: (2, 2, 0.5) needs all
        // three numbers, (2, 3, 1) becomes [2, 3] and (2, 2, 1) becomes 2.
        if (scale.z != 1.f) out[ScaleKey] = Vector3Json(scale);
        else if (scale.x == scale.y) out[ScaleKey] = FloatJson(scale.x);
        else out[ScaleKey] = Vector2Json({scale.x, scale.y});
    }
    if (rotation.z != 0.f) out[RotationKey] = FloatJson(rotation.z);
    return out;
}

}  // namespace Brisolen::Scene
