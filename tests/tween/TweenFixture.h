#pragma once
// A canvas with one element carrying an image, for tests of targets and concrete tweens.
#include <gtest/gtest.h>

#include "platform/Graphic.h"
#include "support/TestWorld.h"
#include "tween/ITween.h"

namespace TweenTesting {

struct TweenFixture : ::testing::Test {
    Testing::TestWorld t;
    Platform::SceneObject* canvas = t.MakeCanvas();
    Platform::SceneObject* obj = t.MakeObject("Cup", canvas);
    Platform::Image* image = obj->AddComponent<Platform::Image>();

    // Updates until the tween reports it has finished (at most limit times); the number of
    // updates, or -1.
    static int RunToEnd(Brisolen::Tween::ITween& tween, float dt = 0.25f, int limit = 10000) {
        for (int i = 1; i <= limit; ++i)
            if (!tween.UpdateTween(dt)) return i;
        return -1;
    }
};

}  // namespace TweenTesting
