/*
 * Keeps the ordered list of scene names, the name of the scene asked for next and the objects that
 * outlive a scene change. Build lists are read from JSON into a local list, which replaces the
 * current one only when all reading succeeded. A load request merely stores a name here; nothing
 * is built or destroyed by it. Objects to keep move from one owning list to another.
 */
#include "platform/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/WholeFile.h"

namespace Platform {

SceneManager::SceneManager() : m_active(std::make_unique<ObjectList>(ObjectList::Kind::Scene)) {}
SceneManager::~SceneManager() = default;

namespace {

// The scene names of one build list file; false (logged) when it is missing or not of the form.
bool ReadBuildList(const std::filesystem::path& file, std::vector<std::string>& scenes) {
    const WholeFile text = ReadWholeFile(file.string());
    if (!text.Ok()) {
        Log::Error("build list not found: " + file.string());
        return false;
    }
    try {
        const auto j = nlohmann::json::parse(text.bytes);
        // A missing key or an entry that is not a string throws into the catch below. Names read
        // before it stay in scenes, so callers pass a local vector and drop it on false.
        for (auto& s : j.at("scenes")) scenes.push_back(s.get<std::string>());
        return true;
    } catch (const std::exception& e) {
        Log::Error(file.string() + ": expected {\"scenes\": [names...]}: " + e.what());
        return false;
    }
}

}  // namespace

bool SceneManager::LoadBuildList(const std::string& contentRoot) {
    std::vector<std::string> scenes;
    if (!ReadBuildList(std::filesystem::path(contentRoot) / "build.json", scenes)) return false;
    m_buildList = std::move(scenes);
    return true;
}

bool SceneManager::LoadBuildList(const std::vector<std::string>& contentRoots) {
    std::vector<std::string> joined;
    bool any = false;
    for (const std::string& root : contentRoots) {
        const auto file = std::filesystem::path(root) / "build.json";
        std::error_code ec;
        // With the error_code this does not throw: a folder that cannot be examined counts as
        // having no list.
        if (!std::filesystem::exists(file, ec)) continue;
        std::vector<std::string> scenes;
        if (!ReadBuildList(file, scenes)) return false;
        any = true;
        // Lists [a, b] and [b, c] join to a, b, c, so b keeps index 1.
        for (std::string& s : scenes)
            if (std::find(joined.begin(), joined.end(), s) == joined.end()) joined.push_back(std::move(s));
    }
    if (!any) {
        Log::Error("build list not found in any content folder: " +
                   (contentRoots.empty() ? std::string("(none)") : contentRoots.front()));
        return false;
    }
    m_buildList = std::move(joined);
    return true;
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < m_buildList.size(); ++i)
        if (m_buildList[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(const std::string& name) { m_pending = name; }

void SceneManager::LoadScene(int buildIndex) {
    // A bad index leaves an earlier request of the same frame standing.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(m_buildList.size())) {
        Log::Error("scene index out of the build list: " + std::to_string(buildIndex));
        return;
    }
    m_pending = m_buildList[static_cast<std::size_t>(buildIndex)];
}

void SceneManager::KeepAcrossLoads(SceneObject* obj) {
    assert(obj && !obj->Parent() && "only root objects are kept across loads");
    // Taking and adding again would move the object to the end of the kept list.
    if (obj->Container() == &m_kept) return;
    ObjectList* from = obj->Container();
    assert(from && "object owned by no list");
    m_kept.Add(from->Take(obj));
}

}  // namespace Platform
