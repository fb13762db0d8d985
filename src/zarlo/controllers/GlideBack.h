#pragma once
// Takes a thing back to where the child picked it up. The room remembers where each drag began
// (the element the thing sat in, its place among that element's children, its position and its
// parent object); when a drop is refused, the thing goes back under that element at the same
// place on screen and glides to its old position, busy (IsInAction) until it arrives.
#include <memory>
#include <vector>

#include "platform/Math.h"

namespace Platform {
class ElementRect;
}
namespace Brisolen::Tween {
class ITween;
}

namespace Brisolen::Zarlo {

class ZrlObject;

class GlideBack {
public:
    static constexpr float kSeconds = 0.3f;  // length of the glide back

    GlideBack();
    ~GlideBack();
    GlideBack(const GlideBack&) = delete;
    GlideBack& operator=(const GlideBack&) = delete;

    // At a drag's start, before the thing leaves its place.
    void Remember(ZrlObject* obj);
    // Starts the glide back to where the thing's last drag began. False when no drag of it was
    // remembered.
    bool Start(ZrlObject* obj);
    bool IsGoing(const ZrlObject* obj) const;
    // Advances every glide; a thing that has arrived is free again.
    void Update(float dt);
    // Every glide at its end at once; true when one was under way.
    bool Settle();

private:
    struct Place {
        ZrlObject* obj = nullptr;
        Platform::ElementRect* rectParent = nullptr;
        int sibling = 0;
        Platform::Vector2 pos{0.f, 0.f};
        ZrlObject* parent = nullptr;
    };
    struct Glide {
        ZrlObject* obj = nullptr;
        std::unique_ptr<Tween::ITween> tween;
    };
    std::vector<Place> m_places;  // one per thing: where its latest drag began
    std::vector<Glide> m_glides;
};

}  // namespace Brisolen::Zarlo
