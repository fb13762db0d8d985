#pragma once
// Clips its element's children to its rectangle: adds the platform's clipping mask when it starts.
#include "platform/Component.h"

namespace Brisolen::UI {

class UIMask final : public Platform::Component {
    BRISOLEN_COMPONENT(UIMask)
public:
    void Start() override;
};

}  // namespace Brisolen::UI
