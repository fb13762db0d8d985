#pragma once
// A sprite animation played as a tween: one step per clip of the clip's duration; the step
// index says which clip shows, and every update writes that clip's sprite, size and position.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/TweenCommonData.h"
#include "tween/TweenRecords.h"

namespace Platform {
class Image;
}

namespace Brisolen::Tween {

class TweenSpriteAnim final : public Platform::Component, public ITween, public ITweenTarget<TweenAnimData> {
    BRISOLEN_COMPONENT(TweenSpriteAnim)
public:
    TweenCommonData m_tweenData;
    std::vector<SpriteAnimData> m_clips;             // the frames in order
    std::vector<Platform::Vector2> m_clipPositions;  // anchored position per frame; may be shorter
    LoopData m_loopData;

    void VisitFields(Platform::FieldVisitor& v) override;

    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
    bool LoopsForever() const override { return m_loopData.m_loopCount < 0; }
    const Platform::SceneObject* MovedObject() const override { return m_tweenData.GetTweenObject(Owner()); }
    // The image of m_tweenData's object shows the frames; a new tween with this as target.
    void Setup() override;
    // A component that nothing plays still reports its designer errors before the first frame.
    void Start() override;
    // One Linear step from 0 to 1 per clip, over the clip's duration, no delay.
    void Play() override;
    void Replay();
    void Stop() override;
    void FastForward() override;
    bool UpdateTween(float dt) override;

    // A one-element array; nothing is read.
    TweenAnimData& GetTargetData(TweenAnimData& data) override;
    // The clip at data.CurIdx: its sprite; its natural size limited to m_maxSize when that is
    // above 0; its position when m_clipPositions has one for it.
    void SetTargetData(const TweenAnimData& data) override;

    Platform::Image* Image() const { return m_image; }

private:
    // Once, at start or the first Setup: no image on the target object, or no clips.
    void ReportDesignerErrors();

    std::unique_ptr<CTween<TweenAnimData>> m_tween;
    Platform::Image* m_image = nullptr;
    bool m_reported = false;
};

}  // namespace Brisolen::Tween
