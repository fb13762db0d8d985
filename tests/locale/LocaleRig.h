#pragma once
// A running localisation for tests: an engine root whose first system is a LocalizationManager
// loading the given languages from tables written under "locale", and scenes written as files
// whose texts a LocaleSceneManager fills.
#include <string>
#include <vector>

#include "core/BrisEngine.h"
#include "locale/LocaleCode.h"
#include "locale/LocalizationManager.h"
#include "platform/SceneObject.h"
#include "support/TestWorld.h"

namespace LocaleTesting {

struct Table {
    std::string code;
    std::string text;  // the file's text
};

class LocaleRig {
public:
    // extraSystems: further system templates after the localisation.
    LocaleRig(const std::vector<Brisolen::Locale::LocaleCode>& languages, const std::vector<Table>& tables,
              std::vector<Platform::SceneObject*> extraSystems = {});

    Testing::TestWorld tw;
    Brisolen::Locale::LocalizationManager* locale = nullptr;

    // Writes scenes/<name>.scene.json: a canvas holding `objects` (JSON list members), a
    // LocaleSceneManager whose root is the canvas, and a scene starter for it and for the
    // further controller objects named in extraControllers ("@/Canvas/Screens").
    void WriteScene(const std::string& name, const std::string& objects, const std::string& extraControllers = "");
    bool Load(const std::string& name);
    // The text shown by the Text at a path below the canvas.
    std::string TextAt(const std::string& path);
    Platform::SceneObject* Find(const std::string& path);
};

}  // namespace LocaleTesting
