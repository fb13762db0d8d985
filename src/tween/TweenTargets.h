#pragma once
// The four tween targets: each holds one element found on its scene object when made, reads
// its current values into a carrier and writes a carrier's values back.
#include "generic/FloatArray.h"
#include "tween/TweenTargetData.h"

namespace Platform {
class SceneObject;
class Image;
class ElementRect;
class OpacityGroup;
class Text;
}  // namespace Platform

namespace Brisolen::Tween {

// Move (anchored position), rotation (world angle about the depth axis, read rounded), scale
// (local x, y; depth written as 0), fade (tint alpha) and colour (tint r, g, b, a).
class TargetImage final : public ITweenTarget<TweenMoveData>,
                          public ITweenTarget<TweenRotationData>,
                          public ITweenTarget<TweenScaleData>,
                          public ITweenTarget<TweenFadeData>,
                          public ITweenTarget<TweenColorData> {
public:
    explicit TargetImage(Platform::SceneObject* go);
    bool IsValid() const { return m_image != nullptr; }

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;

    Platform::Image* m_image = nullptr;
};

// Move, rotation and scale, as for an image.
class TargetElementRect final : public ITweenTarget<TweenMoveData>,
                                public ITweenTarget<TweenRotationData>,
                                public ITweenTarget<TweenScaleData> {
public:
    explicit TargetElementRect(Platform::SceneObject* go);
    bool IsValid() const { return m_elementRect != nullptr; }

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;

    Platform::ElementRect* m_elementRect = nullptr;
};

// Fade of the group alpha. Interaction follows full opacity: any value below 1 makes the
// group and its children ignore pointer input (not interactive, not blocking touches, so
// nothing below it is hit) until a later write of 1 or more.
class TargetOpacityGroup final : public ITweenTarget<TweenFadeData> {
public:
    // Adds an opacity group to go when it has none.
    explicit TargetOpacityGroup(Platform::SceneObject* go);
    bool IsValid() const { return m_opacityGroup != nullptr; }

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;

    Platform::OpacityGroup* m_opacityGroup = nullptr;
};

// Number (the text shows the value rounded to a whole number; nothing is read), colour and
// fade of the text tint.
class TargetText final : public ITweenTarget<TweenNumberData>,
                         public ITweenTarget<TweenColorData>,
                         public ITweenTarget<TweenFadeData> {
public:
    explicit TargetText(Platform::SceneObject* go);
    bool IsValid() const { return m_text != nullptr; }

    TweenNumberData& GetTargetData(TweenNumberData& data) override;
    void SetTargetData(const TweenNumberData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;

    Platform::Text* m_text = nullptr;

private:
    FloatArray m_rgba;  // the colour handed to the text helper; its room is kept between writes
};

}  // namespace Brisolen::Tween
