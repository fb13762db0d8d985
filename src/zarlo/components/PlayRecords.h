#pragma once
// The counts of named happenings that recorders write and trackers read: in the play state's
// saved record ("rec"), or in its temporary record (kept for the life of the app only).
#include <string>

namespace Brisolen::Core {
class ISceneStarter;
}

namespace Brisolen::Zarlo {

class ZrlPersister;
struct SaveObjectData;

// The engine's make-believe persister, or none (a room run without an engine root).
ZrlPersister* FindZrlPersister(Core::ISceneStarter* sceneStarter);
// The temporary or the saved record of the persister.
SaveObjectData& CountRecord(ZrlPersister& persister, bool isTemporary);

}  // namespace Brisolen::Zarlo
