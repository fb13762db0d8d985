#pragma once
// Base of the components a screen manager lists and sets up: screens and navigators.
#include "platform/Component.h"
#include "ui/IViewComponent.h"

namespace Brisolen::UI {

class ViewComponent : public Platform::Component, public IViewComponent {
public:
    // The type a reference field of this kind names in scene files and the schema.
    static constexpr const char* kTypeName = "ViewComponent";
};

}  // namespace Brisolen::UI
