/*
 * Applies the mask and scaler settings in the scene's init step, from the screen size at that
 * moment.
 */
#include "zarlo/controllers/ZrlScreenController.h"

#include "platform/ElementRect.h"
#include "platform/Input.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(ZrlScreenController)

void ZrlScreenController::InitSceneController(Core::ISceneStarter*) {
    if (m_mainMask) m_mainMask->enabled = true;
    const float w = static_cast<float>(Platform::Screen::Width()), h = static_cast<float>(Platform::Screen::Height());
    // The height test prevents a division by zero. 2400 x 1080 gives 2.22 and switches; 2160 x
    // 1080 gives exactly 2 and does not.
    if (m_mainCanvasScaler && h > 0.f && w / h > 2.0f) {
        m_mainCanvasScaler->screenMatchMode = m_screenModeIphoneX;
        Platform::BumpGeometryVersion();
    }
}

}  // namespace Brisolen::Zarlo
