// The particle controller: particles made once, cycles, loops and stops, restarts, switching
// off, sprite limits and the designer errors that make nothing.
#include "zarlo/components/particles/ZrlParticleController.h"

#include "generic/ImageExtensions.h"
#include "zarlo/components/particles/ParticleRoom.h"
#include "zarlo/components/particles/ZrlConfetti.h"
#include "zarlo/components/particles/ZrlDust.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Testing::ParticleRange;
using Testing::ParticleRoom;
using Testing::ParticleType;

namespace {

// Idle takes both conditions: the particle is not playing and its object is switched off. An empty
// list counts as idle.
bool AllIdle(const std::vector<ZrlParticle*>& ps) {
    for (const ZrlParticle* p : ps)
        if (p->IsPlaying() || p->Owner()->Active()) return false;
    return true;
}

}  // namespace

TEST(ParticleController, MakesItsParticlesOnceFromTheTemplateAndReusesThem) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Confetti, 6, [](ParticleRoom::Controller& c) {
        // Colours go with sprites by position in the two lists, not with particles. The list is
        // one shorter than the sprites, so the third sprite has no colour of its own.
        c.m_colors = {Platform::Color(1.f, 1.f, 1.f, 1.f), Platform::Color(1.f, 0.f, 0.f, 1.f)};  // white is no tint
        c.m_nativeSizeRatio = 2.f;
    }));
    EXPECT_TRUE(room.t.Log().Errors().empty());
    SceneObject* fx = room.Fx();
    EXPECT_FALSE(fx->Active());
    ASSERT_EQ(room.Particles().size(), 6u);
    // The template is renamed and used as the first particle, so six particles need only five
    // copies and no "Piece" is left over.
    EXPECT_EQ(room.Particles()[0]->Owner(), fx->Find("particle0"));  // the template itself
    EXPECT_EQ(fx->Find("Piece"), nullptr);
    const auto sprites = Testing::TestSprites();
    for (std::size_t i = 0; i < 6; ++i) {
        ZrlParticle* p = room.Particles()[i];
        SceneObject* obj = p->Owner();
        EXPECT_EQ(obj->Name(), "particle" + std::to_string(i));
        EXPECT_EQ(obj->Parent(), fx);
        EXPECT_NE(dynamic_cast<ZrlConfetti*>(p), nullptr);
        // A copy taken from a piece that already carried its particle would show up here with two.
        EXPECT_EQ(obj->GetComponents<ZrlParticle>().size(), 1u);
        auto* image = obj->GetComponent<Platform::Image>();
        EXPECT_FALSE(image->catchesTouches);
        const Platform::Sprite* s = image->GetSprite();
        // The sprite decides the size, not the 5 unit template: dot2 is 20 units wide, so at a
        // ratio of 2 its particle is 40 wide.
        EXPECT_EQ(obj->GetRect()->RectSize().x, s->size.x * 2.f);
        // Only sprites[1] is tinted; the white entry of sprites[0] and the missing one of
        // sprites[2] both leave the default colour.
        const bool red = s == sprites[1];
        EXPECT_EQ(image->GetColor(), red ? Platform::Color(1.f, 0.f, 0.f, 1.f) : Platform::Color()) << s->name;
    }

    const std::size_t children = fx->ChildCount();
    for (int cycle = 1; cycle <= 2; ++cycle) {
        room.Send("ev_start");
        EXPECT_TRUE(fx->Active());
        // The log is not cleared between cycles, so the second cycle waits for a count of 2.
        ASSERT_TRUE(room.StepUntil([&] { return room.DoneLogs() == static_cast<std::size_t>(cycle); }, 20.f));
        EXPECT_FALSE(fx->Active());
        EXPECT_TRUE(AllIdle(room.Particles()));
    }
    // A controller that made new particles for the second cycle would have more children now.
    EXPECT_EQ(fx->ChildCount(), children);
}

// One designer error: setup spoils a single field of an otherwise complete controller, and message
// is the text expected after the controller's name in the log.
struct UnmadeCase {
    const char* name;
    ParticleRoom::Setup setup;
    const char* message;
};

class UnmadeTest : public ::testing::TestWithParam<UnmadeCase> {};

TEST_P(UnmadeTest, IsLoggedOnceWithThePathAndStartsNothing) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Dust, 5, GetParam().setup));
    EXPECT_EQ(room.t.Log().Count(std::string("/Canvas/Main/Fx: ZrlParticleController.") + GetParam().message), 1u)
        << room.t.Log().Errors().size();
    EXPECT_TRUE(room.Particles().empty());
    room.Send("ev_start");
    room.t.Step(30);
    EXPECT_FALSE(room.Fx()->Active());
    EXPECT_FALSE(room.Ctrl()->IsAnimated());
}

INSTANTIATE_TEST_SUITE_P(
    Particles, UnmadeTest,
    ::testing::Values(
        UnmadeCase{"NoSprites", [](ParticleRoom::Controller& c) { c.m_sprites.clear(); }, "m_sprites: is empty"},
        UnmadeCase{"Circular", [](ParticleRoom::Controller& c) { c.m_type = ParticleType::Circular; },
                   "m_type: is Circular"},
        UnmadeCase{"NoTemplate", [](ParticleRoom::Controller& c) { c.m_template = nullptr; }, "m_template: is not set"},
        UnmadeCase{"NoParticles", [](ParticleRoom::Controller& c) { c.m_total = 0; }, "m_total: is 0"}),
    [](const auto& row) { return std::string(row.param.name); });

// The range the designer gives and the one the particles should use. {0, 0} counts as unset and
// yields the kind's own speed of 1 to 40, while {0, 5} is a set range although its minimum is 0.
struct RangeCase {
    ParticleRange given;
    ParticleRange used;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, AnUnsetRangeKeepsTheKindsOwn) {
    ParticleRoom room;
    const RangeCase c = GetParam();
    ASSERT_TRUE(room.Open(ParticleType::Dust, 30, [c](ParticleRoom::Controller& ctrl) {
        ctrl.m_speedXRange = c.given;
        ctrl.m_showDelay = c.given;
    }));
    room.Send("ev_start");
    for (ZrlParticle* p : room.Particles()) {
        EXPECT_EQ(p->SpeedXRange().min, c.used.min);
        EXPECT_EQ(p->SpeedXRange().max, c.used.max);
        EXPECT_EQ(p->SpeedYRange().min, 20);  // the other range keeps the default
        // The same range is given to the speed and the delay, but their defaults differ: an unset
        // delay ends at 60, not at the 40 in c.used.
        EXPECT_EQ(p->ShowDelay().max, c.given.IsUnset() ? 60 : c.used.max);
        // The range bounds the size of the speed; its sign may be either, hence the absolute
        // value.
        EXPECT_GE(std::fabs(p->SpeedX()), c.used.min);
        EXPECT_LT(std::fabs(p->SpeedX()), c.used.max);
        // The timer is read before any frame has run, while each particle still waits out its
        // delay. For {30, 33} the longest draw is 32, or 0.32 s, which is below the 0.33 compared
        // here.
        EXPECT_LT(p->CurrentTimer()->Data().Max, static_cast<float>(p->ShowDelay().max) / 100.f)
            << "delay of random [min, max) hundredths";
    }
}

INSTANTIATE_TEST_SUITE_P(Particles, RangeTest,
                         ::testing::Values(RangeCase{{0, 0}, {1, 40}}, RangeCase{{0, 5}, {0, 5}},
                                           RangeCase{{30, 33}, {30, 33}}));

TEST(ParticleController, StopOnALoopingControllerLetsEveryParticleFinishFirst) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Dust, 12, [](ParticleRoom::Controller& c) { c.m_isLoop = true; }));
    room.Send("ev_start");
    room.t.StepSeconds(8.f);  // every mote has lived more than once
    EXPECT_EQ(room.DoneLogs(), 0u);
    EXPECT_TRUE(room.Ctrl()->IsAnimated());

    room.Send("ev_stop");
    // The stop only ends the looping, so the object has to stay active for the particles still in
    // the air.
    EXPECT_TRUE(room.Fx()->Active());
    bool cutShort = false;  // a particle hidden while still visible
    ASSERT_TRUE(room.StepUntil(
        [&] {
            // StepUntil() calls this before each frame, and the flag stays set once raised, so a
            // single particle cut off in any frame fails the test.
            for (ZrlParticle* p : room.Particles())
                if (!p->Owner()->Active() && p->Alpha() > 0.f) cutShort = true;
            return room.DoneLogs() == 1;
        },
        6.f));
    EXPECT_FALSE(cutShort);
    EXPECT_FALSE(room.Fx()->Active());
    EXPECT_TRUE(AllIdle(room.Particles()));

    room.Send("ev_start");  // the designer's loop is back
    EXPECT_TRUE(room.Ctrl()->IsLooping());
}

// A looping effect switched on runs again after a reload of its (saveable) object; one
// switched off again stays off.
TEST(ParticleController, ALoopingEffectThatWasOnRunsAfterAReload) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Dust, 12, [](ParticleRoom::Controller& c) {
        c.m_isLoop = true;
        static_cast<Platform::Component&>(c).Owner()->GetComponent<Brisolen::Zarlo::ZrlObject>()->m_isSaveable = true;
    }));
    // An empty second room, needed only so that the first can be left and loaded again.
    room.t.AddRoom("hall", [](Platform::SceneObject*) {});
    room.Send("ev_start");
    room.t.StepSeconds(1.f);
    room.t.LeaveAndComeBack("hall");
    // No start event is sent after the return, so the running effect can only come from what was
    // saved.
    EXPECT_TRUE(room.Fx()->Active());
    EXPECT_TRUE(room.Ctrl()->IsAnimated());
    EXPECT_TRUE(room.Ctrl()->IsLooping());
    room.t.StepSeconds(8.f);
    EXPECT_TRUE(room.Ctrl()->IsAnimated());  // looping, not one cycle

    room.Send("ev_stop");
    // The room is left in the frame of the stop, while particles may still be finishing, and even
    // then the effect must not come back.
    room.t.LeaveAndComeBack("hall");
    EXPECT_FALSE(room.Ctrl()->IsAnimated());
    EXPECT_FALSE(room.Fx()->Active());
}

TEST(ParticleController, AStartDuringACycleRestartsEveryParticleAndEndsOnce) {
    ParticleRoom room;
    // Delays spread over nearly a second keep the drops out of step, so some are done while others
    // still wait or fly when the second start comes.
    ASSERT_TRUE(room.Open(ParticleType::Splash, 20, [](ParticleRoom::Controller& c) { c.m_showDelay = {0, 100}; }));
    room.Send("ev_start");
    ASSERT_TRUE(room.StepUntil([&] { return room.Ctrl()->TotalDone() >= 5; }, 5.f));
    room.Send("ev_start");
    // The count has to start again from 0: with five finished drops carried over, the controller
    // would end after only 15 of the 20 new ones.
    EXPECT_EQ(room.Ctrl()->TotalDone(), 0);
    for (ZrlParticle* p : room.Particles()) {
        EXPECT_FALSE(p->IsPlaying());
        EXPECT_EQ(p->Alpha(), 0.f);
        ASSERT_NE(p->CurrentTimer(), nullptr);  // waiting for a new delay
    }
    // Every drop plays the new cycle to its end before the controller is done.
    ASSERT_TRUE(room.StepUntil([&] { return room.DoneLogs() == 1; }, 5.f));
    EXPECT_TRUE(AllIdle(room.Particles()));
    EXPECT_EQ(room.Ctrl()->TotalDone(), 0);
}

TEST(ParticleController, SwitchedOffItsParticlesStayWhereTheyAre) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Confetti, 5));
    room.Send("ev_start");
    room.t.StepSeconds(0.5f);
    // The positions are taken in the same frame as the switch off, so any later movement shows as
    // a difference.
    room.Send("ev_off");
    std::vector<Platform::Vector2> before;
    for (ZrlParticle* p : room.Particles()) before.push_back(ParticleRoom::Pos(p));
    room.Send("ev_start");  // ignored while off
    room.t.StepSeconds(1.f);
    // Exact equality also proves that the start was dropped, since a restart would have placed the
    // pieces above the area again.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ParticleRoom::Pos(room.Particles()[i]), before[i]);
    room.Send("ev_on");
    room.t.Step();
    // Confetti only falls, so being lower after one frame means it went on from where it was held
    // and was not placed anew.
    EXPECT_LT(ParticleRoom::Pos(room.Particles()[0]).y, before[0].y);
}

TEST(ParticleController, LimitEventRepicksSpritesFromTheRangeAndReportsOneOutsideTheList) {
    ParticleRoom room;
    ASSERT_TRUE(room.Open(ParticleType::Twinkle, 15, [](ParticleRoom::Controller& c) {
        ParticleRoom::Controller::LimitSpriteSelectionEv last, beyond;
        static_cast<BaseReceiverEv&>(last) = Testing::OwnEvent("ev_last");
        // Both limits are indexes and both are included, so equal limits leave one sprite to pick,
        // here the third.
        last.m_limitStart = last.m_limitEnd = 2;
        static_cast<BaseReceiverEv&>(beyond) = Testing::OwnEvent("ev_beyond");
        beyond.m_limitStart = 1;
        beyond.m_limitEnd = 7;
        c.m_limitSpriteSelectionEvs = {last, beyond};
    }));
    // The bad range is reported when the room starts, before its event is ever sent, and is named
    // by its place in the list.
    EXPECT_EQ(room.t.Log().Count("ZrlParticleController.m_limitSpriteSelectionEvs[1]: sprites 1 to 7"), 1u);
    const auto sprites = Testing::TestSprites();
    // No cycle has been started, so this also shows that idle particles get their new sprites at
    // once.
    room.Send("ev_last");
    for (ZrlParticle* p : room.Particles())
        EXPECT_EQ(p->Owner()->GetComponent<Platform::Image>()->GetSprite(), sprites[2]);
    room.Send("ev_beyond");
    // The range 1 to 7 reaches past the three sprites but still keeps its lower limit, so the
    // first sprite must not turn up.
    for (ZrlParticle* p : room.Particles())
        EXPECT_NE(p->Owner()->GetComponent<Platform::Image>()->GetSprite(), sprites[0]);
}
