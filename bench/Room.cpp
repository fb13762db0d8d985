// A room's event broadcast and frame update at the sizes rooms reach and beyond.
#include <benchmark/benchmark.h>

#include "platform/ElementRect.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlComponentBase.h"
#include "zarlo/objects/ZrlObject.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;

namespace {

// An active component with three receiver records of mixed scopes and comparisons, none of
// which match the benchmark's event (every record is tested in full).
class Listener final : public ZrlComponentActive, public IUpdateableComponent {
    BRISOLEN_COMPONENT(Listener)
public:
    std::vector<BaseReceiverEv> m_receivers;
    long long hits = 0;
    float t = 0.f;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override {
        ZrlComponentActive::OnReceiveEvent(ev, scope);
        if (!IsActive()) return false;
        for (auto& r : m_receivers)
            if (r.Matches(ev, scope, false)) {
                ++hits;
                return true;
            }
        return false;
    }
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_receivers", m_receivers);
    }
    void UpdateComponent(float dt) override { t += dt; }
};

BaseReceiverEv Receiver(EventScope scope, const char* ev, Brisolen::ComparisonType cmp) {
    BaseReceiverEv r;
    r.m_type = scope;
    r.m_eventId = ev;
    r.m_compareEvType = cmp;
    r.m_senderId = "sender_kettle";
    return r;
}

void BuildRoom(SceneObject* main, int objects, int componentsPerObject) {
    for (int i = 0; i < objects; ++i) {
        SceneObject* o = main->AddChild(std::make_unique<SceneObject>("obj" + std::to_string(i)));
        o->GetRect()->SetAnchoredPosition({static_cast<float>(i % 40) * 20.f, static_cast<float>(i / 40) * 20.f});
        o->AddComponent<ZrlObject>();
        for (int c = 0; c < componentsPerObject; ++c) {
            auto* l = o->AddComponent<Listener>();
            l->m_receivers = {Receiver(EventScope::Global, "ev_put_flour", Brisolen::ComparisonType::Match),
                              Receiver(EventScope::Sibling, "ev_put", Brisolen::ComparisonType::StartsWith),
                              Receiver(EventScope::Global, "ev_done", Brisolen::ComparisonType::Contain)};
        }
    }
}

struct Room {
    Testing::RoomWorld world;
    Room(int objects, int perObject) {
        world.AddRoom("room", [=](SceneObject* main) { BuildRoom(main, objects, perObject); });
        world.Start("room");
    }
};

// The room's index finds each component's receiver records from its field list.
// Goal: under 20 us a broadcast.
void BM_BroadcastInRoom(benchmark::State& state) {
    Room room(500, 4);  // 2,000 active components, 3 receiver records each
    ZrlGameController* gc = room.world.Controller();
    ZrlObject* sender = gc->Objects().front();
    const BaseSenderEv ev("sender_kettle", "ev_put_sugar");
    for (auto _ : state) gc->BroadcastEvent(sender, ev);
    state.counters["objects"] = static_cast<double>(gc->Objects().size());
}
BENCHMARK(BM_BroadcastInRoom)->Unit(benchmark::kMicrosecond);

void BM_RoomFrame(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)), state.range(0) >= 10000 ? 1 : 4);
    for (auto _ : state) room.world.Step();
}
BENCHMARK(BM_RoomFrame)->Arg(500)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
