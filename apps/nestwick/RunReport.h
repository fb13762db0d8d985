#pragma once
// What a run prints at its end: the screenshots it took and, for a headless run, the music
// still playing, the scenes it played and the links it opened.
#include <string>
#include <vector>

namespace Platform {
class World;
}

namespace Nestwick::App {

class RunReport {
public:
    // Called every frame of a headless run: notes the running scene when it is new.
    void NoteVisited(const std::string& scene);
    void NoteScreenshot(const std::string& file) { m_shots.push_back(file); }

    // The screenshots taken, in the folder they went to (nothing when none was taken).
    void PrintScreenshots(const std::string& folder) const;
    // The end of a headless run: the music, the scenes visited, the links opened.
    void PrintHeadlessEnd(Platform::World& world) const;

private:
    std::vector<std::string> m_shots;
    std::vector<std::string> m_visited;  // scenes of a headless run, in the order first entered
};

}  // namespace Nestwick::App
