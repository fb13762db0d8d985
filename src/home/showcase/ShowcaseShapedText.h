#pragma once
// Showcase piece: turns the Arabic of the Text on its object into joined presentation forms in
// display order when it wakes (the game's localisation does the same for its Arabic texts).
#include "platform/Component.h"

namespace Tanglepod::Nestwick {

class ShowcaseShapedText final : public Platform::Component {
    BRISOLEN_COMPONENT(ShowcaseShapedText)
public:
    void Awake() override;
};

}  // namespace Tanglepod::Nestwick
