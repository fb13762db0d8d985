/*
 * Loads the rate prompt's count and stop flag in Init and writes them when Save is called; changes
 * made in between exist only in memory.
 */
#include "monetization/RatePersister.h"

#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/persistence/IDataSerializer.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::RatePersister)

namespace Brisolen::Zarlo {

std::string RatePersister::GetPath() { return Platform::World::Current()->Data().PathOf(kFileName); }

void RatePersister::Init(Serialization::IDataSerializer& serializer) {
    m_data = serializer.LoadOrCreate<RatePersisterData>(GetPath(), "zrl data doesnt exist, create new");
}

void RatePersister::Save(Serialization::IDataSerializer& serializer) { serializer.Save(m_data, GetPath()); }

}  // namespace Brisolen::Zarlo
