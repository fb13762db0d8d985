#include "platform/World.h"

#include <gtest/gtest.h>

#include "platform/Http.h"
#include "platform/Log.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

// Notes which world was current when its object ended.
class EndWatcher final : public Component {
public:
    World** seen = nullptr;
    void OnDestroy() override { *seen = World::Current(); }
};

struct WorldChain : ::testing::Test {
    Testing::TempFolder data{"nestwick-world-chain"};
    World* const before = World::Current();
    std::unique_ptr<World> Make(WorldOptions o = {}) {
        o.contentRoot = data.Path();
        o.dataFolder = data.Path();
        return std::make_unique<World>(o);
    }
};

// Which world ends first (0 the oldest), then which is current after each end: the newest left.
struct EndOrder {
    int first, second, third;
    friend void PrintTo(const EndOrder& o, std::ostream* out) { *out << o.first << o.second << o.third; }
};

struct WorldsEndInAnyOrder : WorldChain, ::testing::WithParamInterface<EndOrder> {};

TEST_P(WorldsEndInAnyOrder, TheNewestLeftIsCurrent) {
    std::unique_ptr<World> worlds[3] = {Make(), Make(), Make()};
    World* raw[3] = {worlds[0].get(), worlds[1].get(), worlds[2].get()};
    ASSERT_EQ(World::Current(), raw[2]);
    bool alive[3] = {true, true, true};
    for (int end : {GetParam().first, GetParam().second, GetParam().third}) {
        worlds[end].reset();
        alive[end] = false;
        World* expected = before;
        for (int i = 0; i < 3; ++i)
            if (alive[i]) expected = raw[i];
        EXPECT_EQ(World::Current(), expected) << "after world " << end << " ended";
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, WorldsEndInAnyOrder,
                         ::testing::Values(EndOrder{2, 1, 0}, EndOrder{0, 1, 2}, EndOrder{1, 2, 0}, EndOrder{1, 0, 2},
                                           EndOrder{0, 2, 1}, EndOrder{2, 0, 1}));

TEST_F(WorldChain, AnOlderWorldsObjectsEndInTheirOwnWorld) {
    auto older = Make();
    World* seen = nullptr;
    older->CreateObject("Watched")->AddComponent<EndWatcher>()->seen = &seen;
    auto newer = Make();
    World* const olderRaw = older.get();
    older.reset();
    EXPECT_EQ(seen, olderRaw);
    EXPECT_EQ(World::Current(), newer.get());
}

// The run's settings belong to the world they were given to: an older world's are its own
// again once a newer one with others has ended.
TEST_F(WorldChain, EachWorldKeepsItsOwnRunSettings) {
    WorldOptions settings;
    settings.echoLog = false;
    settings.offline = true;
    auto offline = Make(settings);
    auto online = Make();
    // Nothing listens at this port's address: an online request fails otherwise than offline.
    auto asked = Http::GetText("http://127.0.0.1:9/none");
    EXPECT_FALSE(asked->Done() && asked->Error() == "downloads are off in this run");
    online.reset();
    auto refused = Http::GetText("http://127.0.0.1:9/none");
    EXPECT_TRUE(refused->Done());
    EXPECT_EQ(refused->Error(), "downloads are off in this run");
    EXPECT_FALSE(World::Current()->Options().echoLog.value_or(true));
}

}  // namespace
