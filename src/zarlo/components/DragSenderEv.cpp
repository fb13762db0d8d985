/*
 * Pairs each drag phase's name with the number that stands for it.
 */
#include "zarlo/components/DragSenderEv.h"

namespace Brisolen::Zarlo {

const Platform::EnumInfo& EnumInfoOf(DragType) {
    static const Platform::EnumInfo info{"DragType", {{"Began", 0}, {"Dragging", 1}, {"Ended", 2}}};
    return info;
}

}  // namespace Brisolen::Zarlo
