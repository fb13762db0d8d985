/*
 * Steps from the scene starter to the engine, its persisters and the make-believe one, giving null
 * as soon as a step finds nothing. Callers test for null before choosing a record, which takes a
 * reference.
 */
#include "zarlo/components/PlayRecords.h"

#include "core/BrisEngine.h"
#include "core/ISceneController.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace Brisolen::Zarlo {

ZrlPersister* FindZrlPersister(Core::ISceneStarter* sceneStarter) {
    Core::BrisEngine* engine = sceneStarter ? sceneStarter->Engine() : nullptr;
    auto* persisters = engine ? engine->GetSystem<Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<ZrlPersister>() : nullptr;
}

SaveObjectData& CountRecord(ZrlPersister& persister, bool isTemporary) {
    return isTemporary ? persister.GetTemp() : persister.GetRecord();
}

}  // namespace Brisolen::Zarlo
