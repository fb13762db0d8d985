#pragma once
// Where the interaction components find the room's sound-effect manager.
namespace Brisolen::Core {
class ISceneStarter;
}
namespace Brisolen::Audio {
class SfxManager;
}

namespace Brisolen::Zarlo {

// The engine's audio system's sound-effect manager, or none (a room run without sound).
Audio::SfxManager* FindSfxManager(Core::ISceneStarter* sceneStarter);

}  // namespace Brisolen::Zarlo
