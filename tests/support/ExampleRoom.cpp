/*
 * Builds a test world over the example rooms, loads the named room and finds elements in it; Find
 * searches the active scene, so Load comes first.
 */
#include "support/ExampleRoom.h"

#include "scene/SceneFile.h"

namespace Testing {

namespace {
TestWorldOptions ExampleOptions(const std::string& dataFolder) {
    TestWorldOptions o;
    o.contentRoot = BRISOLEN_SOURCE_DIR "/content/examples";
    o.moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"};
    o.dataFolder = dataFolder;
    return o;
}
}  // namespace

ExampleRoom::ExampleRoom(std::string room, const std::string& dataFolder)
    : t(ExampleOptions(dataFolder)), name(std::move(room)) {
    Brisolen::Scene::Install(t.World());
}

bool ExampleRoom::Load(float settleSeconds) {
    if (!t.World().LoadSceneNow(name)) return false;
    t.StepSeconds(settleSeconds);
    return true;
}

Platform::SceneObject* ExampleRoom::Find(const std::string& path) {
    // The first root named "Canvas" decides: a path missing below it ends the search without
    // trying other roots.
    for (auto& root : t.World().Scenes().ActiveScene().Objects())
        if (root->Name() == "Canvas") return root->Find(path);
    return nullptr;
}

}  // namespace Testing
