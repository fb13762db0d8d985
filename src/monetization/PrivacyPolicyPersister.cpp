/*
 * Loads the acceptance flag in Init and writes it back through the same serializer when Save is
 * called without arguments.
 */
#include "monetization/PrivacyPolicyPersister.h"

#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/persistence/IDataSerializer.h"

BRISOLEN_REGISTER_COMPONENT(PrivacyPolicy::PrivacyPolicyPersister)

namespace PrivacyPolicy {

std::string PrivacyPolicyPersister::GetPath() { return Platform::World::Current()->Data().PathOf(filename); }

void PrivacyPolicyPersister::Init(Brisolen::Serialization::IDataSerializer& serializer) {
    // Kept because the prompt saves later, outside any call that hands over a serializer; before
    // Init, that Save does nothing.
    m_dataSerializer = &serializer;
    m_data = serializer.LoadOrCreate<PrivacyPolicyPersisterData>(GetPath(), "");
}

void PrivacyPolicyPersister::Save() {
    if (m_dataSerializer) m_dataSerializer->Save(m_data, GetPath());
}

}  // namespace PrivacyPolicy
