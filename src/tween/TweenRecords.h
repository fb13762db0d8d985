/*
 * Plain value records, most of which pair the value of one step with the TweenData that gives its
 * kind, easing and time. Code fills them through the constructors, while a visitor reaches the
 * same members through the Fields templates. Nothing here checks a value: ranges named in the
 * field descriptions are not enforced by the records.
 */
#pragma once
// The records in which designers and code describe each step of a tween.
#include "generic/RangeData.h"
#include "generic/TimeData.h"
#include "platform/Math.h"
#include "tween/TweenData.h"

namespace Platform {
// Declared only, which is enough because the record below holds just a pointer to it.
class Sprite;
}

namespace Brisolen::Tween {

struct MoveData {
    // Under By this is an offset: a step that starts at (10, 0) with a value of (5, 0) ends at
    // (15, 0).
    Platform::Vector2 m_pos;
    TweenData m_tween;

    MoveData() = default;
    MoveData(Platform::Vector2 pos, const TweenData& tween) : m_pos(pos), m_tween(tween) {}
    MoveData(Platform::Vector2 pos, float duration, TweenType tweenType, Easing ease, float delay)
        : m_pos(pos), m_tween(tweenType, ease, TimeData(duration, delay)) {}
    // A duration range and a zero delay.
    MoveData(Platform::Vector2 pos, const RangeData& range, TweenType tweenType, Easing ease)
        : m_pos(pos), m_tween(tweenType, ease, TimeData(range)) {}

    // Members are passed as lvalues, so one template can serve a visitor that reads them and one
    // that writes them. The names are literals, so renaming a member does not change the name the
    // visitor gets.
    template <class V>
    void Fields(V& v) {
        v("m_pos", m_pos, "anchored position, or offset for By");
        v("m_tween", m_tween, "the step's kind, easing and time");
    }
};

struct ScaleData {
    Platform::Vector2 m_scale;
    TweenData m_tween;

    ScaleData() = default;
    // The kind comes from tween, so a By step needs this constructor; the shorter one below leaves
    // the kind at its default.
    ScaleData(Platform::Vector2 scale, const TweenData& tween) : m_scale(scale), m_tween(tween) {}
    // To.
    ScaleData(Platform::Vector2 scale, float duration, Easing ease, float delay)
        : m_scale(scale), m_tween(ease, TimeData(duration, delay)) {}

    template <class V>
    void Fields(V& v) {
        v("m_scale", m_scale, "the scale of the step");
        v("m_tween", m_tween, "the step's kind, easing and time");
    }
};

struct RotationData {
    // Under By this is a turn relative to where the step starts: from 90, a value of 45 ends at
    // 135.
    float m_rotation = 0.f;
    TweenData m_tween;

    RotationData() = default;
    RotationData(float rot, const TweenData& tween) : m_rotation(rot), m_tween(tween) {}
    // To.
    RotationData(float rot, float duration, Easing ease, float delay)
        : m_rotation(rot), m_tween(ease, TimeData(duration, delay)) {}

    template <class V>
    void Fields(V& v) {
        v("m_rotation", m_rotation, "rotation of the step, degrees");
        v("m_tween", m_tween, "the step's kind, easing and time");
    }
};

struct FadeData {
    // With the default kind, To, a record left untouched ends fully opaque.
    float m_alpha = 1.f;
    TweenData m_tween;

    FadeData() = default;
    FadeData(float alpha, const TweenData& tween) : m_alpha(alpha), m_tween(tween) {}
    // To.
    FadeData(float alpha, float duration, Easing ease, float delay)
        : m_alpha(alpha), m_tween(ease, TimeData(duration, delay)) {}

    template <class V>
    void Fields(V& v) {
        v("m_alpha", m_alpha, "opacity of the step, 0..1");
        v("m_tween", m_tween, "the step's kind, easing and time");
    }
};

struct ColorData {
    Platform::Color m_color;
    TweenData m_tween;

    ColorData() = default;
    ColorData(Platform::Color color, const TweenData& tween) : m_color(color), m_tween(tween) {}

    template <class V>
    void Fields(V& v) {
        v("m_color", m_color, "the colour of the step");
        v("m_tween", m_tween, "the step's kind, easing and time");
    }
};

// One To step from m_from to m_to; the current value is never read.
struct NumberData {
    // Both ends are stored, so the record has no TweenType: a linear step from 20 to 50 is at 35
    // halfway.
    float m_from = 0.f;
    float m_to = 0.f;
    Easing m_easeType = Easing::Linear;
    TimeData m_timeData;

    NumberData() = default;
    NumberData(float fr, float to, Easing easeType, const TimeData& time)
        : m_from(fr), m_to(to), m_easeType(easeType), m_timeData(time) {}

    template <class V>
    void Fields(V& v) {
        v("m_from", m_from, "the value at the start");
        v("m_to", m_to, "the value at the end");
        v("m_easeType", m_easeType, "the easing curve");
        v("m_timeData", m_timeData, "duration and delay, seconds");
    }
};

// One frame of a sprite animation.
struct SpriteAnimData {
    // Not owned: copying the record copies the pointer, and destroying it leaves the sprite alone.
    Platform::Sprite* m_sprite = nullptr;
    // A single number, with no range, delay or easing.
    float m_duration = 0.f;
    float m_maxSize = 0.f;

    template <class V>
    void Fields(V& v) {
        v("m_sprite", m_sprite, "the frame shown");
        v("m_duration", m_duration, "seconds the frame is shown");
        v("m_maxSize", m_maxSize, "above 0: natural size limited to this; 0 or less keeps the size");
    }
};

}  // namespace Brisolen::Tween
