/*
 * Checks when a damage carrier is marked for destruction: a one-shot carrier in its first frame, a
 * lasting one once its accumulated time reaches its maximum. Tests choose the length of each frame
 * themselves, which makes the limit exact.
 */
#include <gtest/gtest.h>

#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/damage/PhysicsDamageLifeTimeSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

class CarrierLifeTime : public ::testing::Test {
protected:
    CarrierLifeTime() { world.Add<Systems::PhysicsDamageLifeTimeSystem>(); }

    Ecs::Entity Carrier(bool lasting, float maxLifeTime = 0.0f) {
        const Ecs::Entity e = world.Manager().CreateEntity<PlayerPhysicsDamageTag, PhysicsDamageData, DestroyTag>();
        // A new entity has DestroyTag switched on, so it is turned off here; otherwise each
        // carrier would look expired before the system ran.
        world.SetEnabled<DestroyTag>(e, false);
        PhysicsDamageData data;
        data.Damage = 1.0f;
        data.IsContinueDamage = lasting;
        data.MaxLifeTime = maxLifeTime;
        world.Manager().SetComponentData(e, data);
        return e;
    }
    void Frame(float delta) {
        // The total is advanced before the update, so the world sees the time at the end of the
        // frame along with its length.
        world.World.SetTime(elapsed += delta, delta);
        world.World.Update();
        EXPECT_EQ(world.TakeErrors(), "");
    }

    Tests::SystemTestWorld world;
    double elapsed = 0.0;
};

// Steps of 0.25 are exact in binary, so the sums 0.25, 0.5, 0.75 and 1.0 can be compared for
// equality without rounding getting in the way.
TEST_F(CarrierLifeTime, OneShotGoesAtOnceAndALastingOneWhenItsTimeIsReached) {
    const Ecs::Entity oneShot = Carrier(false);
    const Ecs::Entity lasting = Carrier(true, 1.0f);
    Frame(0.25f);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(oneShot));
    for (int frame = 2; frame <= 3; ++frame) {
        EXPECT_FALSE(world.IsEnabled<DestroyTag>(lasting));
        Frame(0.25f);
    }
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(lasting));
    EXPECT_EQ(world.Get<PhysicsDamageData>(lasting).CurrentLifeTime, 0.75f);
    Frame(0.25f);  // exactly 1.0: reaching the lifetime is enough
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(lasting));
}

// The carrier is put in the paused state, with PlayStateTag off and PauseStateTag on, and a single
// frame of 0.5 still uses up its lifetime.
TEST_F(CarrierLifeTime, RunsWhilePaused) {
    const Ecs::Entity lasting = Carrier(true, 0.5f);
    world.Manager().AddComponent<PlayStateTag>(lasting);
    world.Manager().AddComponent<PauseStateTag>(lasting);
    world.SetEnabled<PlayStateTag>(lasting, false);
    Frame(0.5f);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(lasting));
}

}  // namespace
