#pragma once
// Typed publish-and-subscribe. A broadcast of a message of type Ev reaches, in the order the
// observers were first added, every observer that implements IObserver<Ev> for exactly that
// type; the others are passed by. Delivery is synchronous. The observer set must not change
// from inside ReceiveMessage while a broadcast is under way.
#include <cassert>

#include "core/OrderedSet.h"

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
        AssertNotBroadcasting();
        m_observers.Add(observer);
    }
    bool RemoveObserver(IObserver<>* observer) {
        AssertNotBroadcasting();
        return m_observers.Remove(observer);
    }
    void Clear() {
        AssertNotBroadcasting();
        m_observers.Clear();
    }
    std::size_t Count() const { return m_observers.Count(); }

    template <class Ev>
    void BroadcastMessage(const Ev& msg) {
        // Counted down also when an observer throws, which ends the broadcast.
        struct Depth {
            int& n;
            explicit Depth(int& d) : n(d) { ++n; }
            ~Depth() { --n; }
        } depth(m_broadcasting);
        for (IObserver<>* o : m_observers)
            if (auto* typed = dynamic_cast<IObserver<Ev>*>(o)) typed->ReceiveMessage(msg);
    }

private:
    void AssertNotBroadcasting() const {
        assert(m_broadcasting == 0 && "CMessenger: observers must not be added or removed during a broadcast");
    }

    Core::OrderedSet<IObserver<>*> m_observers;
    int m_broadcasting = 0;  // broadcasts under way (nested ones included)
};

}  // namespace Brisolen::Generic
