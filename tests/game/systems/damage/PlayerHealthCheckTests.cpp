/*
 * Checks that the health check rescues a player from destruction in the same update as long as any
 * health is left.
 */
#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/PlayerHealthCheckSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

TEST(PlayerHealthCheck, APlayerWithHealthLeftSurvivesItsDestroyTagAndOneWithoutGoes) {
    struct Case {
        float health;
        bool survives;
    };
    // The limit lies at zero: 0.5 is enough to survive, while exactly 0 is not.
    for (const Case& c : {Case{100, true}, Case{0.5f, true}, Case{0, false}, Case{-3, false}}) {
        Ecs::World world;
        world.AddSystem<Systems::PlayerHealthCheckSystem>();
        world.AddSystem<Systems::DestroySystem>();
        Ecs::EntityManager& manager = world.EntityManager();
        // DestroyTag is on from creation, so the player survives only if the health check switches
        // it off before the destroy system runs.
        const Ecs::Entity player = manager.CreateEntity<PlayerTag, HealthData, DestroyTag>();
        manager.SetComponentData(player, HealthData{{}, 100, c.health});
        world.SetTime(1.0 / 30, 1.0f / 30);
        world.Update();
        EXPECT_EQ(manager.Exists(player), c.survives) << "health " << c.health;
    }
}

}  // namespace
