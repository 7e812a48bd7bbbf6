// A world holding only the systems a test adds, driven one frame at a time on a fixed clock. A
// system that throws is caught and logged by the world, which would let a test pass on a half
// played-back buffer; Frame() fails the test instead when anything was logged as an error.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/World.h"
#include "tests/support/LogCapture.h"

namespace Velmora::Tests {

class SystemTestWorld {
public:
    template <class T>
    T& Add() { return World.AddSystem<T>(); }

    void Frame() {
        FrameAllowingErrors();
        EXPECT_EQ(TakeErrors(), "");
    }
    // For a test that expects a system to fail: check TakeErrors() afterwards.
    void FrameAllowingErrors() {
        World.SetTime(_elapsed += 1.0 / 30.0, 1.0f / 30.0f);
        World.Update();
    }
    // The errors logged since the last call.
    std::string TakeErrors() {
        const std::vector<std::string> lines = _log.Lines();
        std::string errors;
        for (size_t i = _seen; i < lines.size(); ++i)
            if (lines[i].rfind("error: ", 0) == 0) errors += lines[i] + '\n';
        _seen = lines.size();
        return errors;
    }

    Ecs::EntityManager& Manager() { return World.EntityManager(); }
    template <class T>
    bool IsEnabled(Ecs::Entity e) { return Manager().IsComponentEnabled<T>(e); }
    template <class T>
    void SetEnabled(Ecs::Entity e, bool enabled) { Manager().SetComponentEnabled<T>(e, enabled); }
    template <class T>
    T Get(Ecs::Entity e) { return Manager().GetComponentData<T>(e); }

    Ecs::World World;

private:
    LogCapture _log{"%l: %v"};
    size_t _seen = 0;
    double _elapsed = 0;
};

}  // namespace Velmora::Tests
