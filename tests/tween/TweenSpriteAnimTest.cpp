/*
 * Plays three 0.1 s clips on an element's image and checks which sprite, position and size show.
 * The fixture fills in clips and positions before each test. The first test leaves the playing to
 * a chainer and whole world frames; the others call Setup, Play and UpdateTween by hand, in that
 * order and only after their last change to the data. Results are read back from the image and the
 * rect, not from the tween's own state.
 */
#include "tween/TweenSpriteAnim.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/Sprite.h"
#include "tween/TweenChainer.h"

using namespace Brisolen::Tween;
using Platform::Vector2;

namespace {

struct SpriteAnimTest : TweenTesting::TweenFixture {
    Platform::Sprite frames[3];
    TweenSpriteAnim* anim = obj->AddComponent<TweenSpriteAnim>();
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            frames[i].name = "frame" + std::to_string(i);
            // Widths of 200, 300 and 400 at one height give each sprite its own proportions, so a
            // resize also tells which sprite it was made for.
            frames[i].size = {200.f + 100.f * static_cast<float>(i), 100.f};
            SpriteAnimData clip;
            clip.m_sprite = &frames[i];
            clip.m_duration = 0.1f;
            anim->m_clips.push_back(clip);
        }
        anim->m_tweenData.m_id = "tw_anim";
        // One position fewer than there are clips, to cover a clip without a position.
        anim->m_clipPositions = {Vector2{1, 1}, Vector2{2, 2}};
    }
    int Shown() const {
        for (int i = 0; i < 3; ++i)
            if (image->GetSprite() == &frames[i]) return i;
        return -1;
    }
};

}  // namespace

TEST_F(SpriteAnimTest, ShowsEachClipForItsDurationAndEndsOnTheLast) {
    auto* chainer = obj->AddComponent<TweenChainer>();
    chainer->m_playOnAwake = {"tw_anim"};
    std::vector<int> shown;
    std::vector<Vector2> positions;
    for (int frame = 0; frame < 40; ++frame) {
        t.Step();
        shown.push_back(Shown());
        positions.push_back(obj->GetRect()->AnchoredPosition());
    }
    // Clips 0 and 1 take 15 of the 40 updates. The other 25 belong to clip 2 and run well past its
    // end, so the checks below also see the finished state.
    int counts[3] = {0, 0, 0};
    for (int s : shown)
        if (s >= 0) ++counts[s];
    // At 60 frames a second a 0.1 s clip is timed over 6 updates and ended by the 7th. Each
    // clip also costs the update of its zero delay, and the update that ends a clip already
    // shows the next one: clip 0 shows on 7 updates, clip 1 on 8 (the one that ended clip 0,
    // its delay and its 6 timed updates).
    EXPECT_EQ(counts[0], 7);
    EXPECT_EQ(counts[1], 8);
    EXPECT_EQ(shown.back(), 2);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), -1), 0);
    EXPECT_FALSE(chainer->Tweener()->IsPlaying());
    EXPECT_EQ(positions.front(), (Vector2{1, 1}));
    EXPECT_EQ(positions.back(), (Vector2{2, 2})) << "clip 2 has no position: it keeps clip 1's";
    EXPECT_EQ(obj->GetRect()->RectSize(), (Vector2{100, 100})) << "a max size of 0 keeps the size";
}

TEST_F(SpriteAnimTest, MaxSizeResizesToTheSpriteWithinTheLimitAndYoyoEndsOnTheFirst) {
    for (auto& clip : anim->m_clips) clip.m_maxSize = 150.f;
    anim->m_loopData = LoopData(1, Loop::Yoyo);
    anim->Setup();
    anim->Play();
    anim->UpdateTween(0.05f);
    EXPECT_EQ(Shown(), 0);
    // 200 x 100 is scaled by 150 / 200 = 0.75, so both sides shrink together. The last clip's 400
    // x 100 gets 0.375 and ends at 150 x 37.5.
    EXPECT_EQ(obj->GetRect()->RectSize(), (Vector2{150, 75}));
    // Starts at 1 for the update made above. The final update, which returns false, is not
    // counted.
    int updates = 1;
    while (anim->UpdateTween(0.05f)) ++updates;
    EXPECT_EQ(Shown(), 0) << "a backward pass ends on the first clip";
    EXPECT_GT(updates, 10);
    anim->Replay();
    EXPECT_TRUE(anim->IsPlaying());
    anim->FastForward();
    EXPECT_EQ(Shown(), 2) << "Replay plays a fresh forward pass, whose last step is the last clip";
    EXPECT_EQ(obj->GetRect()->RectSize(), (Vector2{150, 37.5f}));
}

TEST_F(SpriteAnimTest, WithoutAnImageNothingShowsAndTheObjectIsNamed) {
    Platform::SceneObject* bare = t.MakeObject("Bare", canvas);
    auto* a = bare->AddComponent<TweenSpriteAnim>();
    a->m_tweenData.m_id = "tw_anim";
    a->m_clips = anim->m_clips;
    // Cleared so that the message looked for can only come from Setup.
    t.Log().Clear();
    a->Setup();
    EXPECT_TRUE(t.Log().Contains("/Canvas/Bare: Tween 'tw_anim': the object has no Image to show the frames"));
    a->Play();
    EXPECT_FALSE(a->UpdateTween(0.1f));
}
