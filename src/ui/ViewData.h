#pragma once
// A screen's designer record: its id and whether it is shown when the scene starts.
#include <string>
#include <utility>

namespace Brisolen::UI {

struct ViewData {
    std::string m_viewId;
    bool m_isDefault = false;

    ViewData() = default;
    ViewData(std::string id, bool isDefault) : m_viewId(std::move(id)), m_isDefault(isDefault) {}

    template <class V>
    void Fields(V& v) {
        v("m_viewId", m_viewId, "the screen's id, matched exactly (letter case counts)");
        v("m_isDefault", m_isDefault, "shown when the scene starts");
    }
};

}  // namespace Brisolen::UI
