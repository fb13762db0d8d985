#pragma once
// Small value types of the platform: vectors, colours, rectangles and 2D affine transforms.
#include <cmath>
#include <limits>

namespace Platform {

// v rounded towards zero as an int, clamped into [lo, hi] before it is converted (NaN gives
// lo): converting a float outside int's range is undefined, and designer data can reach any
// value.
constexpr int ClampToInt(double v, int lo = std::numeric_limits<int>::min(), int hi = std::numeric_limits<int>::max()) {
    if (!(v > static_cast<double>(lo))) return lo;
    if (!(v < static_cast<double>(hi))) return hi;
    return static_cast<int>(v);
}
constexpr int ClampToInt(float v, int lo = std::numeric_limits<int>::min(), int hi = std::numeric_limits<int>::max()) {
    return ClampToInt(static_cast<double>(v), lo, hi);
}

struct Vector2 {
    float x = 0.f;
    float y = 0.f;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Per-axis product and quotient.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
};

struct Vector3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr bool operator==(const Vector3&) const = default;
};

// Colour with float components in 0..1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
};

// 32-bit colour: bytes r, g, b, a.
struct Color32 {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

// Axis-aligned rectangle: x, y is the lower-left corner unless a caller says otherwise
// (the system's "centre rectangles" read x, y as the centre).
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// 2D affine transform: | a c tx |
//                      | b d ty |
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static Affine2D Translate(Vector2 t) {
        Affine2D m;
        m.tx = t.x;
        m.ty = t.y;
        return m;
    }
    static Affine2D Scale(float sx, float sy) {
        Affine2D m;
        m.a = sx;
        m.d = sy;
        return m;
    }
    // Rotation by deg degrees, counter-clockwise (y up).
    static Affine2D Rotate(float deg) {
        const double r = static_cast<double>(deg) * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
        Affine2D m;
        m.a = cs;
        m.b = sn;
        m.c = -sn;
        m.d = cs;
        return m;
    }
    // TRS in one step: Translate(t) * Rotate(deg) * Scale(s).
    static Affine2D TRS(Vector2 t, float deg, Vector2 s) {
        Affine2D m = deg == 0.f ? Affine2D{} : Rotate(deg);
        m.a *= s.x;
        m.b *= s.x;
        m.c *= s.y;
        m.d *= s.y;
        m.tx = t.x;
        m.ty = t.y;
        return m;
    }
    Affine2D operator*(const Affine2D& o) const {
        Affine2D r;
        r.a = a * o.a + c * o.b;
        r.c = a * o.c + c * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.b = b * o.a + d * o.b;
        r.d = b * o.c + d * o.d;
        r.ty = b * o.tx + d * o.ty + ty;
        return r;
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // Inverse; a singular transform (a zero scale) inverts to one that maps everything far away.
    Affine2D Inverse() const {
        const float det = Determinant();
        Affine2D r;
        if (det == 0.f) {
            r.a = r.d = 0.f;
            r.tx = r.ty = 1e30f;
            return r;
        }
        const float inv = 1.f / det;
        r.a = d * inv;
        r.c = -c * inv;
        r.b = -b * inv;
        r.d = a * inv;
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace Platform
