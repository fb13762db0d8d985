/*
 * Plays a list of sprite clips by serving as the target of its own tween. Play turns the clips
 * into steps, and the tween hands its progress back through SetTargetData, where the step index
 * and not the tweened value selects what to show. Setup has to run first, since it finds the Image
 * and makes the tween; until then the playback calls do nothing and UpdateTween returns false.
 */
#include "tween/TweenSpriteAnim.h"

#include "generic/ImageExtensions.h"
#include "platform/DesignerError.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "tween/TweenSteps.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Tween::TweenSpriteAnim)

namespace Brisolen::Tween {

void TweenSpriteAnim::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData, "the tween's id and target");
    v("m_clips", m_clips, "the frames in order");
    v("m_clipPositions", m_clipPositions, "anchored position per frame; may be shorter");
    v("m_loopData", m_loopData, "how often the whole list of steps repeats");
}

void TweenSpriteAnim::Setup() {
    ReportDesignerErrors();
    Platform::SceneObject* go = m_tweenData.GetTweenObject(Owner());
    m_image = go ? go->GetComponent<Platform::Image>() : nullptr;
    // Without an Image the tween is still made, but with a null target, so a set m_tween does not
    // mean that frames can be shown. Running Setup again destroys the former tween and its
    // progress.
    m_tween = std::make_unique<CTween<TweenAnimData>>(m_image ? this : nullptr, m_tweenData.m_id);
}

void TweenSpriteAnim::Start() { ReportDesignerErrors(); }

void TweenSpriteAnim::ReportDesignerErrors() {
    if (m_reported) return;
    // Set before the checks, so Setup and Start together report at most once, and fields changed
    // after the first call are not checked again.
    m_reported = true;
    Platform::SceneObject* go = m_tweenData.GetTweenObject(Owner());
    if (!go || !go->GetComponent<Platform::Image>())
        Platform::ReportDesignerError(go ? go : Owner(), "Tween '" + m_tweenData.m_id + "'", "",
                                      "the object has no Image to show the frames",
                                      "tween an object that has an Image");
    else if (m_clips.empty()) ReportNoSteps(m_tweenData.m_id, go);
}

void TweenSpriteAnim::Play() {
    if (!m_tween) return;
    std::vector<TweenLerpData> steps;
    steps.reserve(m_clips.size());
    // Step i must stand for m_clips[i], so no clip may be skipped here. Durations of 0.1 and 0.25
    // give two steps, each running from 0 to 1.
    for (const SpriteAnimData& clip : m_clips) steps.emplace_back(0.f, 1.f, clip.m_duration, 0.f);
    m_tween->Play(std::move(steps), m_loopData);
}

void TweenSpriteAnim::Replay() {
    Stop();
    Play();
}

void TweenSpriteAnim::Stop() {
    if (m_tween) m_tween->Stop();
}
void TweenSpriteAnim::FastForward() {
    if (m_tween) m_tween->FastForward();
}
bool TweenSpriteAnim::UpdateTween(float dt) { return m_tween && m_tween->UpdateTween(dt); }

TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
    data.TargetData.assign(1, 0.f);
    return data;
}

void TweenSpriteAnim::SetTargetData(const TweenAnimData& data) {
    // The list is public and can shrink after Play has built the steps, so the index is tested
    // against its present size.
    if (!m_image || data.CurIdx < 0) return;
    const auto i = static_cast<std::size_t>(data.CurIdx);
    if (i >= m_clips.size()) return;
    const SpriteAnimData& clip = m_clips[i];
    m_image->SetSprite(clip.m_sprite);
    // The sprite goes in first because the size limit works from the natural size of the sprite
    // shown.
    if (clip.m_maxSize > 0.f) ImageExtensions::SetMaxSize(m_image, clip.m_maxSize);
    // With three clips and one position, clips 1 and 2 write no position and the image stays where
    // clip 0 put it, unless something else moves it.
    if (i < m_clipPositions.size()) ImageExtensions::SetPos(m_image, m_clipPositions[i]);
}

}  // namespace Brisolen::Tween
