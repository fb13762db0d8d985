/*
 * Does all its work in the init step, on the scaler and mask set through its field list; the start
 * and update steps are empty.
 */
#pragma once
// Adjusts the main canvas to very wide screens and switches the main mask on.
#include "core/ISceneController.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Graphic.h"

namespace Brisolen::Zarlo {

class ZrlScreenController final : public Platform::Component, public Core::ISceneController {
    BRISOLEN_COMPONENT(ZrlScreenController)
public:
    // May be null, as may the mask: the init step skips whichever is not set.
    Platform::CanvasScaler* m_mainCanvasScaler = nullptr;
    // Read only on screens wider than 2:1; on others the scaler keeps the mode it already has.
    Platform::ScreenMatchMode m_screenModeIphoneX = Platform::ScreenMatchMode::Fit;
    Platform::RectMask* m_mainMask = nullptr;

    void InitSceneController(Core::ISceneStarter* sceneStarter) override;
    void StartSceneController(Core::ISceneStarter*) override {}
    void UpdateSceneController(float) override {}

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_mainCanvasScaler", m_mainCanvasScaler, "the room canvas's scaler, switched on very wide screens");
        v("m_screenModeIphoneX", m_screenModeIphoneX, "the scaler's mode on screens wider than 2:1");
        v("m_mainMask", m_mainMask, "the mask that clips the room");
    }
};

}  // namespace Brisolen::Zarlo
