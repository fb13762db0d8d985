#pragma once
// Multicast callback list: Add returns a token, Remove takes it; calls run in the order added.
// Adding or removing during a call is safe: a callback added during a call is not run by that
// call, a callback removed during a call is not run after its removal.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

template <class... Args>
class Delegate {
public:
    using Token = std::uint64_t;
    using Fn = std::function<void(Args...)>;

    Token Add(Fn fn) {
        const Token t = ++m_next;
        m_entries.push_back(std::make_shared<Entry>(Entry{t, std::move(fn), true}));
        return t;
    }
    void Remove(Token t) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->token == t) {
                (*it)->alive = false;
                m_entries.erase(it);
                return;
            }
        }
    }
    void Clear() {
        for (auto& e : m_entries) e->alive = false;
        m_entries.clear();
    }
    bool Empty() const { return m_entries.empty(); }
    std::size_t Count() const { return m_entries.size(); }

    void operator()(Args... args) const {
        if (m_entries.empty()) return;
        if (m_entries.size() == 1) {  // common case: no snapshot needed beyond one handle
            auto e = m_entries.front();
            if (e->alive) e->fn(args...);
            return;
        }
        auto snapshot = m_entries;
        for (auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }

private:
    struct Entry {
        Token token;
        Fn fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    Token m_next = 0;
};

}  // namespace Platform
