#pragma once
// The id of a scene tween component and, optionally, another object to animate.
#include <string>

namespace Platform {
class SceneObject;
}

namespace Brisolen::Tween {

struct TweenCommonData {
    std::string m_id;
    Platform::SceneObject* m_otherTarget = nullptr;

    // m_otherTarget when set, else go.
    Platform::SceneObject* GetTweenObject(Platform::SceneObject* go) const {
        return m_otherTarget ? m_otherTarget : go;
    }

    template <class V>
    void Fields(V& v) {
        v("m_id", m_id, "the tween id (\"tw_\" + name)");
        v("m_otherTarget", m_otherTarget, "animated instead of the own object when set");
    }
};

}  // namespace Brisolen::Tween
