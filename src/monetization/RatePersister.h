#pragma once
// The rate prompt's memory, "ratedata.txt": whether it may ever be shown again and how many
// events were counted since it was last shown. Written with every other persister at each
// collective save.
#include <string>

#include "platform/Component.h"
#include "zarlo/persistence/IPersister.h"

namespace Brisolen::Zarlo {

struct RatePersisterData {
    bool m_stopRateGame = false;
    int m_counter = 0;

    template <class V>
    void Fields(V& v) {
        v("m_stopRateGame", m_stopRateGame, "the prompt was answered \"ok\" or \"no\" and is never shown again");
        v("m_counter", m_counter, "events counted since the prompt was last shown");
    }
};

class RatePersister final : public Platform::Component, public Serialization::IPersister<RatePersisterData> {
    BRISOLEN_COMPONENT(RatePersister)
public:
    static constexpr const char* kFileName = "ratedata.txt";
    static std::string GetPath();

    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool stop) { m_data.m_stopRateGame = stop; }
    int RateGameCount() const { return m_data.m_counter; }
    void SetRateGameCount(int count) { m_data.m_counter = count; }
    // Both fields back to their defaults (not written until the next save).
    void FlushSaveObjects() { m_data = {}; }

    void Init(Serialization::IDataSerializer& serializer) override;
    void Save(Serialization::IDataSerializer& serializer) override;
    // Not the child's play: a start over keeps it.
    void Reset(Serialization::IDataSerializer&) override {}
    void StartPersister(Serialization::GamePersisters&) override {}

private:
    RatePersisterData m_data;
};

}  // namespace Brisolen::Zarlo
