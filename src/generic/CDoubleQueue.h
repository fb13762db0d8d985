#pragma once
// Two queues that hand items back and forth: taking from one appends to the other.
#include <cstddef>
#include <deque>
#include <vector>

namespace Brisolen::Generic {

template <class T>
class CDoubleQueue {
public:
    CDoubleQueue() = default;
    // The first queue holds the items in order.
    explicit CDoubleQueue(const std::vector<T>& items) : m_first(items.begin(), items.end()) {}

    // Adds to the end of the first queue.
    void Enqueue(T item) { m_first.push_back(std::move(item)); }
    // The head of the first queue, moved to the end of the second; T{} when the first is empty.
    T DequeueFirst() { return Move(m_first, m_second); }
    // The head of the second queue, moved to the end of the first; T{} when the second is empty.
    T DequeueSecond() { return Move(m_second, m_first); }
    std::size_t Count() const { return m_first.size() + m_second.size(); }

    const std::deque<T>& First() const { return m_first; }
    const std::deque<T>& Second() const { return m_second; }

private:
    static T Move(std::deque<T>& from, std::deque<T>& to) {
        if (from.empty()) return T{};
        T item = std::move(from.front());
        from.pop_front();
        to.push_back(item);
        return item;
    }

    std::deque<T> m_first;
    std::deque<T> m_second;
};

}  // namespace Brisolen::Generic
