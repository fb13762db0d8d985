// Counting happenings in the play-state records.
#include "zarlo/components/ZrlRecorder.h"

#include "EventRoom.h"
#include "zarlo/persistence/ZrlPersister.h"

using namespace Brisolen::Zarlo;
using EventTesting::FromRemote;
using EventTesting::Strings;

namespace {

// Makes a rule that counts under each of ids, in the temporary records when temporary is true and
// in the lasting ones otherwise, and then raises done.
RecordEv Rule(const std::string& eventId, Strings ids, bool temporary, const std::string& done) {
    RecordEv r = FromRemote<RecordEv>(eventId);
    r.m_recordIds = std::move(ids);
    r.m_isTemporary = temporary;
    r.m_onRecordedEv = BaseSenderEv("recorder", done);
    return r;
}

struct RecorderTest : EventTesting::EventRoom {
    void OpenRecorder() {
        Open([](Platform::SceneObject* main) {
            auto* rec = Testing::AddRoomObject(main, "Book")->AddComponent<ZrlRecorder>();
            // All three rules wait for the same event, so one "ev_bake" shows whether matching
            // goes on past the first rule.
            rec->m_recordEvs = {Rule("ev_bake", {"cakes", "treats"}, false, "ev_counted"),
                                Rule("ev_bake", {"today"}, true, "ev_noted"), Rule("ev_bake", {}, false, "ev_never")};
        });
    }
    // Counts are stored as text. An id that was never counted reads as "" and not as "0", which is
    // how the test tells that a record was left alone.
    std::string Count(SaveObjectData& record, const std::string& id) {
        std::string v;
        record.TryGetString(id, v);
        return v;
    }
};

TEST_F(RecorderTest, EveryMatchingRuleCountsEachOfItsIdsAndRaisesItsEventOnce) {
    OpenRecorder();
    ZrlPersister* p = t.Persister();
    heard.clear();
    Send("ev_bake");
    // "ev_counted" comes once although its rule has two ids, and the answers follow the order of
    // the rules.
    EXPECT_EQ(Heard(), (Strings{"ev_bake", "ev_counted", "ev_noted"}));  // a rule without ids does nothing
    EXPECT_EQ(Count(p->GetRecord(), "cakes"), "1");
    EXPECT_EQ(Count(p->GetRecord(), "treats"), "1");
    EXPECT_EQ(Count(p->GetTemp(), "today"), "1");
    EXPECT_EQ(Count(p->GetRecord(), "today"), "");

    Send("ev_bake");
    // No rule waits for this event, so the counts below come from the two bakes alone.
    Send("ev_other");
    EXPECT_EQ(Count(p->GetRecord(), "cakes"), "2");
    EXPECT_EQ(Count(p->GetTemp(), "today"), "2");
}

}  // namespace
