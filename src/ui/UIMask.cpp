#include "ui/UIMask.h"

#include "platform/Graphic.h"
#include "platform/SceneObject.h"

namespace Brisolen::UI {

void UIMask::Start() {
    if (!Owner()->GetComponent<Platform::RectMask>()) Owner()->AddComponent<Platform::RectMask>();
}

}  // namespace Brisolen::UI
