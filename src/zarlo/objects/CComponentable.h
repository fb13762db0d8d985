#pragma once
// The list that holds an object's components (or any references), with or without duplicates.
#include <algorithm>
#include <vector>

#include "core/OrderedSet.h"

namespace Brisolen::Generic {

template <class T>
class CComponentable {
public:
    explicit CComponentable(bool allowDuplicate = false) : m_allowDuplicate(allowDuplicate) {}

    // False without change when duplicates are not allowed and comp is held already.
    bool AddComponent(T* comp) {
        if (!m_allowDuplicate && std::find(Components.begin(), Components.end(), comp) != Components.end())
            return false;
        Components.push_back(comp);
        return true;
    }
    template <class Range>
    void AddComponents(const Range& comps) {
        for (T* c : comps) AddComponent(c);
    }
    // Removes the first occurrence.
    bool RemoveComponent(T* comp) {
        auto it = std::find(Components.begin(), Components.end(), comp);
        if (it == Components.end()) return false;
        Components.erase(it);
        return true;
    }
    template <class ST>
    ST* GetComponent() const {
        for (T* c : Components)
            if (auto* s = dynamic_cast<ST*>(c)) return s;
        return nullptr;
    }
    template <class ST>
    Core::OrderedSet<ST*> GetComponents() const {
        Core::OrderedSet<ST*> out;
        for (T* c : Components)
            if (auto* s = dynamic_cast<ST*>(c)) out.Add(s);
        return out;
    }

    bool m_allowDuplicate = false;
    std::vector<T*> Components;
};

}  // namespace Brisolen::Generic
