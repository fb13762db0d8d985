#pragma once
// The room's collision controller: finds where a dropped object landed.
#include "zarlo/ZrlRoomControllers.h"

namespace Brisolen::Zarlo {

class ZrlCollisionController final : public ZrlIdleController {
public:
    explicit ZrlCollisionController(IGameController* gameController) : m_gameController(gameController) {}
private:
    IGameController* m_gameController;
};

}  // namespace Brisolen::Zarlo
