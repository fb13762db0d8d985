#pragma once
// The float arrays of one tween step (its start, end and current values). Up to four values,
// which every value kind of the system fits (a colour is the longest), live inside the step
// itself, so playing a step follows no pointer and copying one array to another of the same
// length never allocates; longer arrays are kept on the heap. 20 bytes, float-aligned: the
// heap pointer of a long array is kept in the bytes of the inline values.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "generic/FloatArray.h"

namespace Brisolen::Tween {

class StepValues {
public:
    static constexpr std::size_t kInline = 4;

    StepValues() = default;
    StepValues(const FloatArray& values) { Assign(values.data(), values.size()); }  // NOLINT: converts
    StepValues(std::initializer_list<float> values) { Assign(values.begin(), values.size()); }
    StepValues(const StepValues& other) { Assign(other.data(), other.size()); }
    StepValues(StepValues&& other) noexcept { Take(other); }
    StepValues& operator=(const StepValues& other) {
        if (this != &other) Assign(other.data(), other.size());
        return *this;
    }
    StepValues& operator=(StepValues&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    StepValues& operator=(std::initializer_list<float> values) {
        Assign(values.begin(), values.size());
        return *this;
    }
    ~StepValues() { Release(); }

    void assign(std::initializer_list<float> values) { Assign(values.begin(), values.size()); }
    void assign(const float* first, const float* last) { Assign(first, static_cast<std::size_t>(last - first)); }
    // n copies of value.
    void assign(std::size_t n, float value) {
        Resize(n);
        for (float& v : *this) v = value;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    float* data() { return OnHeap() ? Heap() : m_inline; }
    const float* data() const { return OnHeap() ? Heap() : m_inline; }
    float& operator[](std::size_t i) { return data()[i]; }
    float operator[](std::size_t i) const { return data()[i]; }
    float* begin() { return data(); }
    float* end() { return data() + m_size; }
    const float* begin() const { return data(); }
    const float* end() const { return data() + m_size; }

    // The values are inline. Then all kInline slots may be read and written: those past
    // size() hold finite leftovers (zero or earlier values) that no reader looks at.
    bool IsInline() const { return !OnHeap(); }
    float* InlineData() { return m_inline; }
    const float* InlineData() const { return m_inline; }

    FloatArray ToFloats() const { return FloatArray(begin(), end()); }

    // *this := from; between inline arrays of one length a fixed-size copy (no call, no
    // allocation). Runs for every tween on every frame of a delay: inline.
    void CopyFrom(const StepValues& from) {
        if (m_size == from.m_size && from.IsInline()) {
            std::memcpy(m_inline, from.m_inline, sizeof m_inline);
            return;
        }
        *this = from;
    }

    friend bool operator==(const StepValues& a, const StepValues& b) { return Equal(a, b.data(), b.size()); }
    friend bool operator==(const StepValues& a, const FloatArray& b) { return Equal(a, b.data(), b.size()); }

private:
    bool OnHeap() const { return m_size > kInline; }
    float* Heap() const {
        float* p;
        std::memcpy(&p, m_inline, sizeof p);
        return p;
    }
    void SetHeap(float* p) { std::memcpy(m_inline, &p, sizeof p); }
    // Keeps the storage when the length stays (or stays inline); the values are not set.
    void Resize(std::size_t n) {
        if (n == m_size) return;
        float* heap = n > kInline ? new float[n] : nullptr;  // before anything changes
        const bool wasOnHeap = OnHeap();
        Release();
        m_size = static_cast<std::uint32_t>(n);
        if (heap) SetHeap(heap);
        else if (wasOnHeap) ClearInline();  // no pointer bytes left behind as odd floats
    }
    // Same length: overwritten in place. values may not overlap this array.
    void Assign(const float* values, std::size_t n) {
        Resize(n);
        float* out = data();
        for (std::size_t i = 0; i < n; ++i) out[i] = values[i];
    }
    void Take(StepValues& other) {
        std::memcpy(m_inline, other.m_inline, sizeof m_inline);
        m_size = other.m_size;
        other.m_size = 0;
        other.ClearInline();
    }
    void Release() {
        if (OnHeap()) delete[] Heap();
        m_size = 0;
    }
    void ClearInline() {
        for (float& v : m_inline) v = 0.f;
    }
    static bool Equal(const StepValues& a, const float* b, std::size_t n) {
        if (a.size() != n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    float m_inline[kInline] = {};  // the values; while m_size > kInline, the heap pointer's bytes
    std::uint32_t m_size = 0;
};

}  // namespace Brisolen::Tween
