// A runner installed as the current one, frames of chosen lengths, and float tweens of a plain value.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneTime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"

namespace Velmora::Tests {

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { Tweening::TweenRunner::SetCurrent(&runner); }

    // One frame: `scaled` is the delta after the time scale, `real` the unscaled one (the same
    // when left out).
    void Frame(float scaled = 0.25f, float real = -1.0f) {
        Scenes::SceneTime time;
        time.DeltaTime = scaled;
        time.UnscaledDeltaTime = real < 0.0f ? scaled : real;
        time.FrameCount = ++frame;
        runner.Update(time);
    }
    void Frames(int count, float scaled = 0.25f) {
        for (int i = 0; i < count; ++i) Frame(scaled);
    }

    // A linear tween of `value` to `end`.
    Tweening::Tween Linear(float& value, float end, float duration) {
        return runner.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Tweening::Ease::Linear);
    }

    // `value` after each of `count` frames.
    std::vector<float> Track(const float& value, int count, float delta = 0.25f) {
        std::vector<float> seen;
        for (int i = 0; i < count; ++i) {
            Frame(delta);
            seen.push_back(value);
        }
        return seen;
    }

    Tweening::TweenRunner runner;
    std::vector<std::string> trace;
    int64_t frame = 0;
};

}  // namespace Velmora::Tests
