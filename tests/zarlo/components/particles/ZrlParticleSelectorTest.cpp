// The selector starts the first idle controller of its list, or none when all play.
#include "zarlo/components/particles/ZrlParticleSelector.h"

#include "zarlo/components/particles/ParticleRoom.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;

namespace {

// A selector with up to two controllers, A and B, as its children. They are given no start event
// of their own, so only the selector can start them, and their order in its list decides which
// goes first.
struct SelectorRoom {
    Testing::RoomWorld t;
    bool Open(bool withControllers) {
        t.AddRoom("room", [=](SceneObject* main) {
            SceneObject* sel = Testing::AddRoomObject(main, "Selector", {0.f, 0.f}, {10.f, 10.f});
            auto* selector = sel->AddComponent<ZrlParticleSelector>();
            selector->m_selectParticleControllerEvs = {Testing::OwnEvent("ev_pop")};
            if (!withControllers) return;
            for (const char* name : {"A", "B"}) {
                SceneObject* fx = Testing::AddPlainElement(sel, name, {0.f, 0.f}, {200.f, 200.f});
                SceneObject* piece = Testing::AddPlainElement(fx, "Piece");
                piece->AddComponent<Platform::Image>();
                auto* c = fx->AddComponent<ZrlParticleController>();
                c->m_type = ZrlParticleController::ParticleType::Splash;
                c->m_total = 4;
                c->m_sprites = Testing::TestSprites();
                c->m_template = piece;
                // Pushed in the order of the names, which makes A the first choice whenever it is
                // idle.
                selector->m_particleControllers.push_back(c);
            }
        });
        return t.Start("room");
    }
    ZrlParticleController* Ctrl(const char* name) {
        return t.Find(std::string("Selector/") + name)->GetComponent<ZrlParticleController>();
    }
    void Pop() {
        t.Controller()->BroadcastEvent(t.Find("Selector")->GetComponent<ZrlObject>(), BaseSenderEv("sel", "ev_pop"));
    }
};

}  // namespace

TEST(ParticleSelector, StartsTheFirstIdleControllerAndIgnoresTheEventWhenAllPlay) {
    SelectorRoom room;
    ASSERT_TRUE(room.Open(true));
    ZrlParticleController* a = room.Ctrl("A");
    ZrlParticleController* b = room.Ctrl("B");
    room.Pop();
    EXPECT_TRUE(a->IsAnimated());
    EXPECT_FALSE(b->IsAnimated());
    room.t.Step();
    // A is still playing its first cycle, so the selector has to pass over it and take B.
    room.Pop();
    EXPECT_TRUE(b->IsAnimated());
    room.t.Step();
    // Both play: the event starts neither over (a restart would give every drop a new delay).
    std::vector<float> waited;
    // Notes the time each drop has waited, with -1 for one that has no timer any more. No frame
    // runs before the comparison, so an untouched drop must give exactly the same value.
    for (ZrlParticleController* c : {a, b})
        for (ZrlParticle* p : c->GetParticles())
            waited.push_back(p->CurrentTimer() ? p->CurrentTimer()->GetCurrentTime() : -1.f);
    room.Pop();
    std::size_t i = 0;
    // Walks the controllers and their drops in the same order as above, so that i pairs each drop
    // with its own noted time.
    for (ZrlParticleController* c : {a, b})
        for (ZrlParticle* p : c->GetParticles())
            EXPECT_EQ(p->CurrentTimer() ? p->CurrentTimer()->GetCurrentTime() : -1.f, waited[i++]);

    room.t.StepSeconds(6.f);  // both done
    // One log for each controller: the ignored event has added no further cycle.
    EXPECT_EQ(room.t.Log().Count("PARTICLE DONE"), 2u);
    // With both idle again the choice goes back to the start of the list.
    room.Pop();
    EXPECT_TRUE(a->IsAnimated());
}

TEST(ParticleSelector, WithoutControllersItIsReportedOnce) {
    SelectorRoom room;
    ASSERT_TRUE(room.Open(false));
    EXPECT_EQ(room.t.Log().Count(
                  "/Canvas/Main/Selector: ZrlParticleSelector.m_particleControllers: names no particle controller"),
              1u);
    // Nothing is checked afterwards: it is enough that the event passes without a crash when the
    // list is empty.
    room.Pop();
}
