#pragma once
// Resumable routines: a coroutine advanced one step a frame by the world (frame loop step 3).
//
//   Platform::Routine Fetch() { while (!done) co_await Platform::NextFrame{}; }
//   world.StartRoutine(Fetch(), ownerComponent);
#include <coroutine>
#include <exception>
#include <utility>

namespace Platform {

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Runs to the next suspension point; false once finished.
    bool Step() {
        if (!m_handle || m_handle.done()) return false;
        m_handle.resume();
        return !m_handle.done();
    }
    bool Done() const { return !m_handle || m_handle.done(); }

private:
    void Reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace Platform
