#pragma once
// The "rect" of an object entry: anchorMin, anchorMax, pivot, pos (anchoredPosition) and size
// are 2-vectors; scale is a number, [x, y] or [x, y, z] (z 1 unless given);
// rotation is z in degrees. Missing keys take the defaults of a new element rect.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ElementRect.h"

namespace Brisolen::Scene {

struct RectKeys {
    Platform::Vector2 anchorMin{0.5f, 0.5f};
    Platform::Vector2 anchorMax{0.5f, 0.5f};
    Platform::Vector2 pivot{0.5f, 0.5f};
    Platform::Vector2 pos{0.f, 0.f};
    Platform::Vector2 size{100.f, 100.f};
    Platform::Vector3 scale{1.f, 1.f, 1.f};
    Platform::Vector3 rotation{0.f, 0.f, 0.f};  // the rotation key is z

    // The two keys outside the field list below: each has a shorter form than its vector.
    static constexpr const char* ScaleKey = "scale";
    static constexpr const char* RotationKey = "rotation";

    // The keys that are plain 2-vectors, in file order.
    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin, "lower-left anchor, fractions of the parent's size");
        v("anchorMax", anchorMax, "upper-right anchor, fractions of the parent's size");
        v("pivot", pivot, "the point that pos places and rotation turns about, fractions of the own size");
        v("pos", pos, "place of the pivot relative to the anchors, canvas units");
        v("size", size, "size in canvas units, added to the anchors' span");
    }

    // The values the rect stores (a root canvas reports other ones while placed).
    static RectKeys Of(Platform::ElementRect& rect);
    void ApplyTo(Platform::ElementRect& rect) const;

    // Every key a "rect" entry may give, in file order.
    static std::vector<std::string> Keys();
    // The range of every value, beyond what any room needs: larger values would overflow
    // the integer conversions of drawing, touch and placement code.
    static constexpr float MaxFraction = 10.f;    // anchors and pivot, either sign
    static constexpr float MaxUnits = 100000.f;   // pos and size, canvas units, either sign
    static constexpr float MaxScale = 1000.f;     // each axis, either sign
    static constexpr float MaxDegrees = 36000.f;  // rotation, either sign

    // Takes the keys a "rect" entry gives; each problem as (key, what was wrong). A value
    // outside its range is a problem and is taken as the nearest one inside.
    std::vector<std::pair<std::string, std::string>> Read(const nlohmann::json& entry);
    // Brings every value into its range, noting each key that was outside.
    void ClampToRanges(std::vector<std::pair<std::string, std::string>>& problems);

    // The keys that differ from a new rect's, in file order ({} when none do).
    nlohmann::ordered_json Write() const;
};

}  // namespace Brisolen::Scene
