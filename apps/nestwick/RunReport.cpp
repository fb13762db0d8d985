#include "RunReport.h"

#include <algorithm>
#include <iostream>

#include "platform/Audio.h"
#include "platform/World.h"

namespace Nestwick::App {

using namespace Platform;

namespace {

// The clips still playing at the end of a headless run, so a tour shows its music went on.
void PrintMusic(World& world) {
    std::vector<std::string> playing;
    for (ObjectList* list : {&world.Scenes().Kept(), &world.Scenes().ActiveScene()})
        for (const auto& root : list->Objects())
            for (AudioPlayer* p : root->GetComponentsInDescendants<AudioPlayer>())
                if (p->IsPlaying() && p->clip) playing.push_back(p->clip->name);
    if (playing.empty()) return;
    std::cout << "Playing at the end:";
    for (const auto& n : playing) std::cout << " " << n;
    std::cout << "\n";
}

}  // namespace

void RunReport::NoteVisited(const std::string& name) {
    if (!name.empty() && std::find(m_visited.begin(), m_visited.end(), name) == m_visited.end())
        m_visited.push_back(name);
}

void RunReport::PrintScreenshots(const std::string& folder) const {
    if (m_shots.empty()) return;
    std::cout << "Screenshots (" << m_shots.size() << ") are in " << folder << ":\n";
    for (const auto& s : m_shots) std::cout << "  " << s << "\n";
}

void RunReport::PrintHeadlessEnd(World& world) const {
    PrintMusic(world);
    // The scenes a headless run played, in the order it first entered them.
    if (!m_visited.empty()) {
        std::cout << "Visited (" << m_visited.size() << "):";
        for (const auto& n : m_visited) std::cout << " " << n;
        std::cout << "\n";
    }
    // The links a headless run opened (recorded, not opened): each passed the parental gate.
    for (const auto& url : world.OpenedUrls()) std::cout << "Link opened: " << url << "\n";
}

}  // namespace Nestwick::App
