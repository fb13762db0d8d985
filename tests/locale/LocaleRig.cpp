/*
 * Builds a small world with a running localisation and lets tests load scenes into it. The
 * constructor writes the language tables, then starts an engine whose first system is the
 * localisation manager. WriteScene turns a list of objects into a scene file, Load opens it and
 * runs one frame so its texts are filled, and Find and TextAt read the result by paths below the
 * canvas. Scenes must be written before they are loaded.
 */
#include "LocaleRig.h"

#include "platform/Graphic.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "scene/SceneFile.h"

namespace LocaleTesting {

using Platform::SceneObject;

LocaleRig::LocaleRig(const std::vector<Brisolen::Locale::LocaleCode>& languages, const std::vector<Table>& tables,
                     std::vector<SceneObject*> extraSystems) {
    Brisolen::Scene::Install(tw.World());
    // The tables are written before the engine is switched on, so they are in place when the
    // manager loads its languages.
    for (const Table& t : tables) tw.WriteContent("locale/locale_" + t.code + ".txt", t.text);
    auto root = std::make_unique<SceneObject>("Locale");
    auto* manager = root->AddComponent<Brisolen::Locale::LocalizationManager>();
    for (auto code : languages) manager->m_languages.push_back({code});
    std::vector<SceneObject*> templates{Platform::Resources::Get().Templates().Add(std::move(root))};
    templates.insert(templates.end(), extraSystems.begin(), extraSystems.end());
    SceneObject* engineObject = tw.World().CreateObject("Engine");
    // Kept inactive while the engine is added and given its templates, so that it does not start
    // with an empty list. Switching it on below starts it with everything set.
    engineObject->SetActive(false);
    auto* engine = engineObject->AddComponent<Brisolen::Core::BrisEngine>();
    engine->m_systemTemplates = templates;
    engineObject->SetActive(true);
    // Asked of the engine, because `manager` above belongs to the template.
    locale = engine->GetSystem<Brisolen::Locale::LocalizationManager>();
}

void LocaleRig::WriteScene(const std::string& name, const std::string& objects, const std::string& extraControllers) {
    // `objects` goes in as it is, so several entries need commas between them. An extra controller
    // "@/Canvas/Screens" makes the list ["@/Texts", "@/Canvas/Screens"].
    tw.WriteContent("scenes/" + name + ".scene.json", R"({ "name": ")" + name + R"(", "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "referenceResolution": [1280, 720] } ],
          "children": [ )" + objects + R"( ] },
        { "name": "Texts", "components": [ { "type": "LocaleSceneManager", "m_root": "@/Canvas" } ] },
        { "name": "Starter", "components": [ { "type": "SceneStarter",
          "m_sceneControllerObjs": ["@/Texts")" + (extraControllers.empty() ? "" : ", \"" + extraControllers + "\"") +
                                                          R"(] } ] } ] })");
}

bool LocaleRig::Load(const std::string& name) {
    if (!tw.World().LoadSceneNow(name)) return false;
    tw.Step();  // the scene starter starts its controllers before the first frame's update
    return true;
}

SceneObject* LocaleRig::Find(const std::string& path) {
    for (const auto& root : tw.World().Scenes().ActiveScene().Objects())
        if (root->Name() == "Canvas") return root->Find(path);
    // A scene without a root named "Canvas" gives null, the same answer a caller must expect for
    // an unknown path.
    return nullptr;
}

std::string LocaleRig::TextAt(const std::string& path) {
    SceneObject* o = Find(path);
    auto* text = o ? o->GetComponent<Platform::Text>() : nullptr;
    // A missing object or text gives a message with its path, so a failed comparison shows what
    // was not found instead of crashing.
    return text ? text->GetText() : "<no text at " + path + ">";
}

}  // namespace LocaleTesting
