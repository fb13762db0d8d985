#pragma once
// A set enumerated in the order in which its members were first added.
#include <algorithm>
#include <unordered_set>
#include <vector>

namespace Brisolen::Core {

template <class T>
class OrderedSet {
public:
    // False when the set already holds the value.
    bool Add(const T& v) {
        if (!m_index.insert(v).second) return false;
        m_items.push_back(v);
        return true;
    }
    bool Remove(const T& v) {
        if (m_index.erase(v) == 0) return false;
        m_items.erase(std::find(m_items.begin(), m_items.end(), v));
        return true;
    }
    bool Contains(const T& v) const { return m_index.count(v) != 0; }
    void Clear() {
        m_items.clear();
        m_index.clear();
    }
    std::size_t Count() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    const std::vector<T>& Items() const { return m_items; }

private:
    std::vector<T> m_items;
    std::unordered_set<T> m_index;
};

}  // namespace Brisolen::Core
