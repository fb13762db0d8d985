#pragma once
// Typed publish-and-subscribe. A broadcast of a message of type Ev reaches, in the order the
// observers were first added, every observer that implements IObserver<Ev> for exactly that
// type; the others are passed by. Delivery is synchronous.
//
// The observer set may change from inside ReceiveMessage: an observer removed during a
// broadcast hears nothing more of it (so one removed and then destroyed is never called), and
// one added during a broadcast hears from the next broadcast on.
#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace Brisolen::Generic {

template <class T = void>
class IObserver;

// The marker under which observers are stored, whatever messages they take.
template <>
class IObserver<void> {
public:
    virtual ~IObserver() = default;
};

template <class T>
class IObserver : public virtual IObserver<void> {
public:
    virtual void ReceiveMessage(const T& ev) = 0;
};

class CMessenger {
public:
    // Holds plain references: it neither owns nor releases its observers.
    void AddObserver(IObserver<>* observer) {
        if (m_index.insert(observer).second) m_items.push_back(observer);
    }
    bool RemoveObserver(IObserver<>* observer) {
        if (m_index.erase(observer) == 0) return false;
        auto it = std::find(m_items.begin(), m_items.end(), observer);
        // While a broadcast walks the list its slots keep their places; emptied ones are
        // dropped when the last broadcast ends.
        if (m_broadcasting > 0) *it = nullptr;
        else m_items.erase(it);
        return true;
    }
    void Clear() {
        m_index.clear();
        if (m_broadcasting > 0) std::fill(m_items.begin(), m_items.end(), nullptr);
        else m_items.clear();
    }
    std::size_t Count() const { return m_index.size(); }

    template <class Ev>
    void BroadcastMessage(const Ev& msg) {
        // Counted down also when an observer throws, which ends the broadcast.
        struct Depth {
            CMessenger& m;
            explicit Depth(CMessenger& owner) : m(owner) { ++m.m_broadcasting; }
            ~Depth() {
                if (--m.m_broadcasting == 0) std::erase(m.m_items, nullptr);
            }
        } depth(*this);
        // Observers added from here on lie past the end read now.
        const std::size_t end = m_items.size();
        for (std::size_t i = 0; i < end; ++i)
            if (auto* typed = dynamic_cast<IObserver<Ev>*>(m_items[i])) typed->ReceiveMessage(msg);
    }

private:
    std::vector<IObserver<>*> m_items;  // in order of first adding; null: removed during a broadcast
    std::unordered_set<IObserver<>*> m_index;
    int m_broadcasting = 0;  // broadcasts under way (nested ones included)
};

}  // namespace Brisolen::Generic
