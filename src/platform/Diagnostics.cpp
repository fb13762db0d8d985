/*
 * Timestamps the parts of each frame and turns them into the overlay's text. FrameBegan,
 * UpdateEnded and DrawEnded must run in that order, because each interval starts at the stamp the
 * call before it stored. DrawEnded also trims the history, so the figures follow the last second;
 * Lines then joins them with a count of scene objects and the registered callbacks.
 */
#include "platform/Diagnostics.h"

#include <algorithm>
#include <cstdio>

#include "platform/World.h"

namespace Platform {

namespace {

constexpr std::size_t kMaxKept = 1000;  // frames kept for the figures, at most

// Counts obj itself plus its whole subtree; the active state is not looked at.
std::size_t CountObjects(const SceneObject& obj) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < obj.ChildCount(); ++i) n += CountObjects(*obj.Child(i));
    return n;
}

std::string Fixed(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", v);
    return out;
}

}  // namespace

// There is no way to remove a count, so whatever the callback captures must live as long as this
// object.
void Diagnostics::AddCount(std::string label, std::function<long long()> count) {
    m_counts.push_back({std::move(label), std::move(count)});
}

void Diagnostics::FrameBegan() {
    m_begin = Clock::now();
    m_frameStarts.push_back(m_begin);
}

void Diagnostics::UpdateEnded() {
    m_updateEnd = Clock::now();
    m_updateMs.push_back(std::chrono::duration<double, std::milli>(m_updateEnd - m_begin).count());
}

void Diagnostics::DrawEnded() {
    m_drawMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - m_updateEnd).count());
    Trim();
}

void Diagnostics::Trim() {
    const auto since = Clock::now() - std::chrono::seconds(1);
    // Old starts go by age, then by number: at 2000 frames a second the list, and so
    // FramesPerSecond, stops at 1000.
    while (!m_frameStarts.empty() && (m_frameStarts.front() < since || m_frameStarts.size() > kMaxKept))
        m_frameStarts.pop_front();
    // Cuts both lists to the number of frame starts, but keeps one time: after a frame longer than
    // a second no start is left, and the means still show that frame instead of 0.
    for (auto* times : {&m_updateMs, &m_drawMs})
        while (times->size() > std::max<std::size_t>(m_frameStarts.size(), 1)) times->pop_front();
}

double Diagnostics::Mean(const std::deque<double>& values) {
    if (values.empty()) return 0.0;
    double sum = 0.0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

std::vector<std::string> Diagnostics::Lines(World& world, const std::string& rendererLine) const {
    std::size_t objects = 0;
    for (ObjectList* list : {&world.Scenes().Kept(), &world.Scenes().ActiveScene()})
        for (const auto& root : list->Objects()) objects += CountObjects(*root);
    std::vector<std::string> lines{
        std::to_string(FramesPerSecond()) + " frames a second",
        "update " + Fixed(UpdateMs()) + " ms, draw " + Fixed(DrawMs()) + " ms",
        std::to_string(objects) + " objects in " + world.Scenes().ActiveSceneName(),
    };
    for (const Count& c : m_counts) lines.push_back(std::to_string(c.count()) + " " + c.label);
    if (!rendererLine.empty()) lines.push_back(rendererLine);
    return lines;
}

std::string FormatMiB(std::size_t bytes) {
    char out[32];
    std::snprintf(out, sizeof out, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return out;
}

}  // namespace Platform
