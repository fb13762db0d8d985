#pragma once
// Whether the privacy prompt was accepted, "privacypolicy.txt". Written at once when the
// prompt is accepted, never by the collective save.
#include <string>

#include "platform/Component.h"
#include "zarlo/persistence/IPersister.h"

namespace PrivacyPolicy {

struct PrivacyPolicyPersisterData {
    bool m_firstStart = true;

    template <class V>
    void Fields(V& v) {
        v("m_firstStart", m_firstStart, "true until the privacy prompt is accepted");
    }
};

class PrivacyPolicyPersister final : public Platform::Component,
                                     public Brisolen::Serialization::IPersister<PrivacyPolicyPersisterData> {
    BRISOLEN_COMPONENT(PrivacyPolicyPersister)
public:
    static constexpr const char* filename = "privacypolicy.txt";
    static std::string GetPath();

    bool FirstStart() const { return m_data.m_firstStart; }
    void SetFirstStart(bool first) { m_data.m_firstStart = first; }
    // Writes the file now.
    void Save();

    void Init(Brisolen::Serialization::IDataSerializer& serializer) override;
    void Save(Brisolen::Serialization::IDataSerializer&) override {}
    // Not the child's play: a start over keeps it.
    void Reset(Brisolen::Serialization::IDataSerializer&) override {}
    void StartPersister(Brisolen::Serialization::GamePersisters&) override {}

private:
    PrivacyPolicyPersisterData m_data;
    Brisolen::Serialization::IDataSerializer* m_dataSerializer = nullptr;
};

}  // namespace PrivacyPolicy
