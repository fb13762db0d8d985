// Rewards for counts that reach a threshold: once for ever, or at every check.
#include "zarlo/components/ZrlTracker.h"

#include "EventRoom.h"
#include "zarlo/components/ZrlRecorder.h"
#include "zarlo/persistence/ZrlPersister.h"

using namespace Brisolen::Zarlo;
using EventTesting::FromRemote;
using EventTesting::Strings;

namespace {

TrackerEv Track(const std::string& id, bool repeatable, const std::string& done) {
    TrackerEv t;
    t.m_recordId = id;
    t.m_threshold = 3;
    t.m_isRepeatable = repeatable;
    t.m_onDoneEv = BaseSenderEv("tracker", done);
    return t;
}

struct TrackerTest : EventTesting::EventRoom {
    // ev_visit counts "visits"; the star comes once at 3 visits, the cheer at every check from
    // then on; ev_look asks for a check.
    void OpenRoom() {
        Open([](Platform::SceneObject* main) {
            auto* rec = Testing::AddRoomObject(main, "Door")->AddComponent<ZrlRecorder>();
            RecordEv visit = FromRemote<RecordEv>("ev_visit");
            visit.m_recordIds = {"visits"};
            rec->m_recordEvs = {visit};
            auto* tracker = Testing::AddRoomObject(main, "Star")->AddComponent<ZrlTracker>();
            tracker->m_trackEvs = {Track("visits", false, "ev_star"), Track("visits", true, "ev_cheer"),
                                   Track("nothing", true, "ev_never")};
            tracker->m_shouldTrackEvs = {FromRemote("ev_look")};
        });
    }
    // The tracker's events heard since the last call.
    Strings Rewards() {
        Strings out;
        for (const std::string& h : Heard())
            if (h == "ev_star" || h == "ev_cheer" || h == "ev_never") out.push_back(h);
        heard.clear();
        return out;
    }
};

TEST_F(TrackerTest, OnceForEverTrackerFiresAtTheThirdVisitAndNeverAgainWhileARepeatableOneGoesOn) {
    OpenRoom();
    Strings rewards;
    for (int visit = 1; visit <= 4; ++visit) {
        Send("ev_visit");
        Revisit();
        const Strings r = Rewards();
        rewards.push_back(std::to_string(visit) + ":" +
                          (r.empty() ? "-" : r.front() + (r.size() > 1 ? "+" + r[1] : "")));
    }
    EXPECT_EQ(rewards, (Strings{"1:-", "2:-", "3:ev_star+ev_cheer", "4:ev_cheer"}));
    Send("ev_look");
    EXPECT_EQ(Rewards(), (Strings{"ev_cheer"}));

    KVData filed;
    ASSERT_TRUE(t.Persister()->GetProcessedRecord().TryGetPair("visits|3|tracker|ev_star", filed));
    EXPECT_EQ(filed.v, "3");  // the count at which the reward was given
}

// Two once-for-ever trackers of one count each fire once, at their own thresholds; a save
// from before filed the count under the record id alone, which covers what could have fired.
TEST_F(TrackerTest, TwoOnceForEverTrackersOfOneCountEachFire) {
    Open([](Platform::SceneObject* main) {
        auto* rec = Testing::AddRoomObject(main, "Door")->AddComponent<ZrlRecorder>();
        RecordEv visit = FromRemote<RecordEv>("ev_visit");
        visit.m_recordIds = {"visits"};
        rec->m_recordEvs = {visit};
        TrackerEv star = Track("visits", false, "ev_star");
        star.m_threshold = 2;
        auto* tracker = Testing::AddRoomObject(main, "Star")->AddComponent<ZrlTracker>();
        tracker->m_trackEvs = {star, Track("visits", false, "ev_cheer")};
        tracker->m_shouldTrackEvs = {FromRemote("ev_look")};
    });
    Strings rewards;
    for (int visit = 1; visit <= 4; ++visit) {
        Send("ev_visit");
        Send("ev_look");
        for (const std::string& r : Rewards()) rewards.push_back(std::to_string(visit) + ":" + r);
    }
    EXPECT_EQ(rewards, (Strings{"2:ev_star", "3:ev_cheer"}));

    SaveObjectData old("processed_rec");
    old.AddPair(KVData("visits", 2));
    TrackerEv star = Track("visits", false, "ev_star");
    star.m_threshold = 2;
    EXPECT_TRUE(ZrlTracker::IsRewarded(old, star));
    EXPECT_FALSE(ZrlTracker::IsRewarded(old, Track("visits", false, "ev_cheer")));
}

}  // namespace
