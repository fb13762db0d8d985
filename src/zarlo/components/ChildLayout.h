#pragma once
// The frame step that row and pile components share: while the number of children of the
// element stays the same, the arranger holds them in their slots; when it changes, a new
// arranger is made from the children as they stand (nothing is arranged in that frame).
#include <optional>
#include <vector>

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"

namespace Brisolen::Zarlo {

// make(children) builds the arranger from the children's element rects in child order.
template <class Arranger, class Make>
void UpdateChildLayout(const Platform::SceneObject* element, int& childCount, std::optional<Arranger>& arranger,
                       float dt, Make make) {
    const int count = static_cast<int>(element->ChildCount());
    if (count == childCount) {
        if (arranger) arranger->Arrange(dt);
        return;
    }
    childCount = count;
    arranger.reset();
    if (count == 0) return;
    std::vector<Platform::ElementRect*> children;
    for (std::size_t i = 0; i < element->ChildCount(); ++i) children.push_back(element->Child(i)->GetRect());
    arranger.emplace(make(std::move(children)));
}

}  // namespace Brisolen::Zarlo
