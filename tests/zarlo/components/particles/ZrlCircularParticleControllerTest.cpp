// The ring: evenly spaced sprites circling at half the area's width, with a fading trail,
// turning until a stop event.
#include "zarlo/components/particles/ZrlCircularParticleController.h"

#include <cmath>
#include <numbers>

#include "generic/ImageExtensions.h"
#include "zarlo/components/particles/ParticleRoom.h"
#include "zarlo/components/particles/ZrlCircularParticle.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Testing::RoomWorld;

namespace {

// A room with one ring on a 300 unit square, so the circle has a radius of 150. Open() comes
// first, since the other methods look the ring up in the started room. An interval of 0 means no
// trail, whatever number of shadows is asked for.
struct Ring {
    RoomWorld t;
    bool Open(int total, float interval, int shadows, bool withSprites = true) {
        t.AddRoom("room", [=](SceneObject* main) {
            SceneObject* fx = Testing::AddRoomObject(main, "Ring", {0.f, 0.f}, {300.f, 300.f});
            SceneObject* piece = Testing::AddPlainElement(fx, "Piece", {0.f, 0.f}, {5.f, 5.f});
            piece->AddComponent<Platform::Image>();
            auto* c = fx->AddComponent<ZrlCircularParticleController>();
            c->m_total = total;
            if (withSprites) c->m_sprites = Testing::TestSprites();
            c->m_template = piece;
            c->m_onStartParticleEv = Testing::OwnEvent("ev_start");
            c->m_onStopParticleEv = Testing::OwnEvent("ev_stop");
            c->m_shadowInterval = interval;
            c->m_shadowTotal = shadows;
            // Added after the ring, so the ring is the last child, and thus in front, only if its
            // controller moves it there.
            Testing::AddRoomObject(main, "Cake", {0.f, 0.f}, {100.f, 100.f});
        });
        return t.Start("room");
    }
    SceneObject* Fx() { return t.Find("Ring"); }
    ZrlCircularParticleController* Ctrl() { return Fx()->GetComponent<ZrlCircularParticleController>(); }
    void Send(const std::string& id) {
        // The ring's own object raises the event because OwnEvent() makes receivers of internal
        // scope.
        t.Controller()->BroadcastEvent(Fx()->GetComponent<ZrlObject>(), BaseSenderEv("ring", id));
    }
};

// The angle around the area's centre in radians, from -pi to pi, so a difference of two angles can
// be off by a full turn.
float Angle(const ZrlCircularParticle* p) {
    const Platform::Vector2 pos = p->GetRect()->AnchoredPosition();
    return std::atan2(pos.y, pos.x);
}

}  // namespace

TEST(CircularParticles, TurnEvenlySpacedAroundTheCentreUntilStopped) {
    Ring ring;
    ASSERT_TRUE(ring.Open(4, 0.f, 3));
    EXPECT_TRUE(ring.t.Log().Errors().empty());
    EXPECT_FALSE(ring.Ctrl()->IsUsingShadowEffect()) << "no interval, no trail";
    EXPECT_EQ(ring.Fx()->Parent()->Child(ring.Fx()->Parent()->ChildCount() - 1), ring.Fx()) << "drawn in front";
    ring.Send("ev_start");
    const auto& ps = ring.Ctrl()->GetParticles();
    ASSERT_EQ(ps.size(), 4u);
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const Platform::Vector2 pos = ps[i]->GetRect()->AnchoredPosition();
        EXPECT_NEAR(std::hypot(pos.x, pos.y), 150.f, 1e-3f);
        // The remainder removes full turns. Particle 3 is expected at 3 pi / 2, about 4.71, but
        // atan2 gives about -1.57; the difference of -6.28 is one whole turn and comes out as 0.
        EXPECT_NEAR(std::remainder(Angle(ps[i]) - static_cast<float>(i) * std::numbers::pi_v<float> / 2.f,
                                   2 * std::numbers::pi),
                    0.0, 1e-4);
        EXPECT_TRUE(ps[i]->Owner()->Active());
    }
    const float before = Angle(ps[0]);
    // Ten frames at 60 a second are a sixth of a second, so 3 radians a second give 0.5. Particle
    // 0 starts at angle 0 and stays well below pi, so no wrap is needed here.
    ring.t.Step(10);  // the default 3 radians a second
    EXPECT_NEAR(Angle(ps[0]) - before, 0.5f, 1e-3f);

    ring.Send("ev_stop");
    // Checked without a step in between: the ring ends at once on a stop instead of letting its
    // particles finish.
    EXPECT_EQ(ring.t.Log().Count("PARTICLE DONE"), 1u);
    EXPECT_FALSE(ring.Fx()->Active());
    const Platform::Vector2 stopped = ps[0]->GetRect()->AnchoredPosition();
    ring.t.Step(5);
    EXPECT_EQ(ps[0]->GetRect()->AnchoredPosition(), stopped);
}

TEST(CircularParticles, TrailImageNotYetFadedIsSkippedUntilTheNextInterval) {
    Ring ring;
    // A trail image every 0.1 s that takes a second to fade: two images are both busy by the third turn.
    ASSERT_TRUE(ring.Open(1, 0.1f, 2));
    EXPECT_TRUE(ring.Ctrl()->IsUsingShadowEffect());
    ring.Send("ev_start");
    ZrlCircularParticle* p = ring.Ctrl()->GetParticles()[0];
    const auto& shadows = p->Shadows();
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0]->Owner()->Name(), "particleShadow0");
    EXPECT_FALSE(shadows[0]->Owner()->Active());

    // Frames at which the trail moved on; each move shows the image whose turn it was.
    std::vector<int> moves;
    for (int frame = 1; frame <= 100; ++frame) {
        // The index names the image whose turn comes next, so it is read before the step; if the
        // step changes it, that image has just been shown.
        const int before = p->ShadowIndex();
        ring.t.Step();
        if (p->ShadowIndex() == before) continue;
        moves.push_back(frame);
        EXPECT_TRUE(shadows[static_cast<std::size_t>(before)]->Owner()->Active());
        // A fade of one second takes about 0.017 a frame, so an image shown in this step is still
        // almost opaque.
        EXPECT_GT(Brisolen::ImageExtensions::Alpha(shadows[static_cast<std::size_t>(before)]), 0.95f);
    }
    ASSERT_GE(moves.size(), 3u);
    // Two intervals of 0.1 s are 12 frames, which leaves a few frames of slack.
    EXPECT_LE(moves[1], 15) << "one image per interval while they are free";
    // Then both are still fading for about a second: the turns in between are skipped.
    EXPECT_GE(moves[2] - moves[1], 50);
    // The first image appears near frame 6 and is free again near frame 66. The second came near
    // frame 12, so the third move follows it by roughly 54 to 60 frames.
    EXPECT_LE(moves[2] - moves[1], 70);

    ring.Send("ev_stop");
    // The stop hides trail images in the middle of their fade as well.
    for (Platform::Image* s : shadows) EXPECT_FALSE(s->Owner()->Active());
}

TEST(CircularParticles, WithoutSpritesNothingIsMadeAndStartDoesNothing) {
    Ring ring;
    ASSERT_TRUE(ring.Open(4, 0.1f, 2, false));
    EXPECT_EQ(ring.t.Log().Count("/Canvas/Main/Ring: ZrlCircularParticleController.m_sprites: is empty"), 1u);
    ring.Send("ev_start");
    ring.t.Step(3);
    EXPECT_FALSE(ring.Fx()->Active());
}
