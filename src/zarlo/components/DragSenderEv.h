#pragma once
// Drag phases and the sender record that carries one.
#include "platform/Fields.h"
#include "zarlo/objects/Events.h"

namespace Brisolen::Zarlo {

// Stored in scene files.
enum class DragType { Began = 0, Dragging = 1, Ended = 2 };
const Platform::EnumInfo& EnumInfoOf(DragType);

struct DragSenderEv : BaseSenderEv {
    DragType m_type = DragType::Began;

    DragSenderEv() = default;
    DragSenderEv(const BaseSenderEv& other, DragType type) : BaseSenderEv(other), m_type(type) {}

    template <class V>
    void Fields(V& v) {
        BaseSenderEv::Fields(v);
        v("m_type", m_type, "which moment of a drag this event is for");
    }
};

}  // namespace Brisolen::Zarlo
