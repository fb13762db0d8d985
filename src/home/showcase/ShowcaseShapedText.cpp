/*
 * Shapes the Text on its own object once, on waking, and writes the result back; without a Text it
 * does nothing, and text set later is not shaped here.
 */
#include "home/showcase/ShowcaseShapedText.h"

#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "scene/ComponentRegistry.h"

namespace Tanglepod::Nestwick {

void ShowcaseShapedText::Awake() {
    if (auto* text = Owner()->GetComponent<Platform::Text>())
        text->SetText(Platform::ArabicShaper::Shape(text->GetText()));
}

}  // namespace Tanglepod::Nestwick

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::ShowcaseShapedText)
