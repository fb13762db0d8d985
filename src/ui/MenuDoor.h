#pragma once
// The way from the menu into the game: a tap on this element, or the Enter key, loads the room
// it leads to. Placed on the menu's picture of the house.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "ui/CGestureHandler.h"

namespace Brisolen::UI {

class MenuDoor final : public Platform::Component {
    BRISOLEN_COMPONENT(MenuDoor)
public:
    std::string m_sceneId;

    // The scene a tap or Enter loads, or empty when the build list has no room.
    std::string Destination() const;

    void Start() override;
    void Update(float dt) override;
    bool WantsUpdate() const override { return true; }
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_sceneId", m_sceneId,
          "the scene a tap or Enter goes into; empty: the first room, the scene after the menu in the build list");
    }

private:
    void Open();
    std::unique_ptr<CGestureHandler> m_gestureHandler;
};

}  // namespace Brisolen::UI
