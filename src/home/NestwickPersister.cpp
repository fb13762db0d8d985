/*
 * Holds the home save in memory between its load and its writes. Init fills m_data and keeps the
 * serializer, SaveCanvas changes memory alone, and Save and SaveThis write all of m_data to the
 * path GetPath gives.
 */
#include "home/NestwickPersister.h"

#include "core/BrisEngine.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/IDataSerializer.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::NestwickPersister)

namespace Tanglepod::Nestwick {

// Asked of the current world on each call, so a world must exist before a load or a save.
std::string NestwickPersister::GetPath() { return Platform::World::Current()->Data().PathOf(kFileName); }

void NestwickPersister::Init(Brisolen::Serialization::IDataSerializer& serializer) {
    // Only the address is kept, so the serializer must outlive every later SaveThis.
    m_dataSerializer = &serializer;
    m_data = serializer.LoadOrCreate<NestwickPersisterData>(GetPath(), "nestwick data doesnt exist, create new");
}

void NestwickPersister::Save(Brisolen::Serialization::IDataSerializer& serializer) {
    serializer.Save(m_data, GetPath());
}

void NestwickPersister::SaveThis() {
    if (m_dataSerializer) Save(*m_dataSerializer);
}

void NestwickPersister::SaveCanvas(const std::string& name, const std::string& color) {
    // A known name is recoloured in place: "sun" saved with "ev_red" and then "ev_blue" leaves one
    // entry, "ev_blue".
    for (NestwickPersisterData::CanvasData& c : m_data.m_canvas)
        if (c.name == name) {
            c.color = color;
            return;
        }
    m_data.m_canvas.emplace_back(name, color);
}

NestwickPersister* FindNestwickPersister() {
    Brisolen::Core::BrisEngine* engine = Brisolen::Core::BrisEngine::Instance();
    auto* persisters = engine ? engine->GetSystem<Brisolen::Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<NestwickPersister>() : nullptr;
}

}  // namespace Tanglepod::Nestwick
