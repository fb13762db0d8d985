#pragma once
// The make-believe system: decides whether a scene may be opened and carries store flags. The
// studio's system (TgpZrlSystem) builds on it and applies the saved volumes at start.
#include <functional>
#include <string>

#include "core/ISystem.h"
#include "platform/Component.h"

namespace Brisolen::Zarlo {

// Takes the scene id; false refuses to open it.
using OpenSceneCondition = std::function<bool(const std::string& id)>;

class ZrlSystem : public Platform::Component, public Core::ISystem {
    BRISOLEN_COMPONENT(ZrlSystem)
public:
    // Consulted before a scene is opened; none lets every scene open.
    OpenSceneCondition OpenSceneConditions;
    bool IsAmazon = false;  // the build is for the Amazon store (store links, feeds, ad settings)
    bool m_active = false;

    void InitSystem() override {}
    void StartSystem(Core::BrisEngine*) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    // The persister's two volumes to the sound-effect manager and the music manager. Called
    // once the music names are registered, so each volume reaches its own players.
    static void ApplySavedVolumes(Core::BrisEngine* gameEngine);
    virtual bool CanOpenScene(const std::string& id) { return OpenSceneConditions ? OpenSceneConditions(id) : true; }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("IsAmazon", IsAmazon, "the build is for the Amazon store (store links, feeds, ad settings)");
        v("m_active", m_active, "allows the privacy-policy prompt to appear");
    }
};

}  // namespace Brisolen::Zarlo
