#pragma once
// A tween for tests of what plays tweens: it runs for a fixed time and counts what is done to it.
#include <functional>
#include <string>
#include <utility>

#include "tween/ITween.h"

namespace Testing {

class FakeTween final : public Brisolen::Tween::ITween {
public:
    FakeTween(std::string id, float duration) : m_id(std::move(id)), m_duration(duration) {}
    const std::string& TweenId() const override { return m_id; }
    bool IsPlaying() const override { return m_playing; }
    void Setup() override { ++setups; }
    void Play() override {
        ++plays;
        m_playing = true;
        elapsed = 0.f;
    }
    void Stop() override {
        ++stops;
        m_playing = false;
    }
    void FastForward() override {
        ++fastForwards;
        m_playing = false;
        elapsed = m_duration;
    }
    bool UpdateTween(float dt) override {
        ++updates;
        if (!m_playing) {
            if (onFinishedUpdate) onFinishedUpdate();
            return false;
        }
        elapsed += dt;
        if (elapsed >= m_duration) m_playing = false;
        return m_playing;
    }

    int setups = 0, plays = 0, stops = 0, fastForwards = 0, updates = 0;
    float elapsed = 0.f;
    std::function<void()> onFinishedUpdate;  // like a completion callback: every finished update

private:
    std::string m_id;
    float m_duration;
    bool m_playing = false;
};

}  // namespace Testing
