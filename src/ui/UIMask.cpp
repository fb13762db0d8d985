/*
 * Gives the element a RectMask at start unless it already has one, so no second is added.
 */
#include "ui/UIMask.h"

#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::UI {

void UIMask::Start() {
    if (!Owner()->GetComponent<Platform::RectMask>()) Owner()->AddComponent<Platform::RectMask>();
}

}  // namespace Brisolen::UI

BRISOLEN_REGISTER_COMPONENT(Brisolen::UI::UIMask)
