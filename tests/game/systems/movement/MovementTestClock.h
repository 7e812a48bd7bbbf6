// Steps a test world by a chosen frame time, for movement whose arithmetic a test checks exactly.
#pragma once

#include <gtest/gtest.h>

#include "tests/game/systems/SystemTestWorld.h"

namespace Velmora::Tests {

class MovementTestClock {
public:
    explicit MovementTestClock(SystemTestWorld& world) : _world(world) {}

    void Frame(float deltaTime) {
        _world.World.SetTime(_elapsed += deltaTime, deltaTime);
        _world.World.Update();
        EXPECT_EQ(_world.TakeErrors(), "");
    }

private:
    SystemTestWorld& _world;
    double _elapsed = 0.0;
};

}  // namespace Velmora::Tests
