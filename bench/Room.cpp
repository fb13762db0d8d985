// A room's event broadcast and frame update at the sizes rooms reach and beyond.
#include <benchmark/benchmark.h>

#include "platform/ElementRect.h"
#include "support/RoomWorld.h"
#include "zarlo/ZrlComponentBase.h"
#include "zarlo/ZrlGameController.h"
#include "zarlo/ZrlObject.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;

namespace {

// An active component with three receiver records of mixed scopes and comparisons, none of
// which match the benchmark's event (every record is tested in full).
class Listener final : public ZrlComponentActive, public IUpdateableComponent {
    BRISOLEN_COMPONENT(Listener)
public:
    std::vector<BaseReceiverEv> m_receivers;
    bool listed = true;  // lists its records for the room's event index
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
    bool ListReceivers(std::vector<const BaseReceiverEv*>& out) const override {
        if (!listed) return false;
        ListActivators(out);
        for (const BaseReceiverEv& r : m_receivers) out.push_back(&r);
        return true;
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

void BuildRoom(SceneObject* main, int objects, int componentsPerObject, bool listed) {
    for (int i = 0; i < objects; ++i) {
        SceneObject* o = main->AddChild(std::make_unique<SceneObject>("obj" + std::to_string(i)));
        o->GetRect()->SetAnchoredPosition({static_cast<float>(i % 40) * 20.f, static_cast<float>(i / 40) * 20.f});
        o->AddComponent<ZrlObject>();
        for (int c = 0; c < componentsPerObject; ++c) {
            auto* l = o->AddComponent<Listener>();
            l->listed = listed;
            l->m_receivers = {Receiver(EventScope::Global, "ev_put_flour", Brisolen::ComparisonType::Match),
                              Receiver(EventScope::Sibling, "ev_put", Brisolen::ComparisonType::StartsWith),
                              Receiver(EventScope::Global, "ev_done", Brisolen::ComparisonType::Contain)};
        }
    }
}

struct Room {
    Testing::RoomWorld world;
    Room(int objects, int perObject, bool listed = true) {
        world.AddRoom("room", [=](SceneObject* main) { BuildRoom(main, objects, perObject, listed); });
        world.Start("room");
    }
};

// Arg 1: the components list their records for the index; 0: they do not (offered every event).
void BM_BroadcastInRoom(benchmark::State& state) {
    Room room(500, 4, state.range(0) != 0);  // 2,000 active components, 3 receiver records each
    ZrlGameController* gc = room.world.Controller();
    ZrlObject* sender = gc->Objects().front();
    const BaseSenderEv ev("sender_kettle", "ev_put_sugar");
    for (auto _ : state) gc->BroadcastEvent(sender, ev);
    state.counters["objects"] = static_cast<double>(gc->Objects().size());
}
BENCHMARK(BM_BroadcastInRoom)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_RoomFrame(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)), state.range(0) >= 10000 ? 1 : 4);
    for (auto _ : state) room.world.Step();
}
BENCHMARK(BM_RoomFrame)->Arg(500)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
