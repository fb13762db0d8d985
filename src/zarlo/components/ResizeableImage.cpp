/*
 * Sizes the target from the reference, raising width and height separately, so with a threshold of
 * 50 a visible image of 30 by 80 gives a touch area of 50 by 80.
 */
#include "zarlo/components/ResizeableImage.h"

#include <algorithm>

#include "generic/ElementRectExtensions.h"
#include "platform/Graphic.h"
#include "zarlo/objects/Constants.h"

namespace Brisolen::Zarlo {

void ResizeableImage::Resize() const {
    if (!m_reference || !m_target) return;
    const Platform::Vector2 size = ElementRectExtensions::Size(m_reference->Owner()->GetRect());
    ElementRectExtensions::SetSize(m_target->Owner()->GetRect(), {std::max(size.x, Constants::TapAreaThreshold.x),
                                                                  std::max(size.y, Constants::TapAreaThreshold.y)});
}

}  // namespace Brisolen::Zarlo
