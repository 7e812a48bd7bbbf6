/*
 * Checks that an agent instantiated from a template and then moved gets its own position as
 * destination on the next world update, exactly once. The enabled tag marks an agent as still to
 * be placed, and the system switches it off when done, which keeps later destinations from being
 * overwritten.
 */
#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentPlacement.h"

namespace {

using namespace Velmora;

TEST(AgentPlacement, ACopyPlacedAwayFromItsTemplateStartsStoppedAtItsOwnPosition) {
    Ecs::World world;
    world.AddSystem<Navigation::AgentPlacementSystem>();
    Ecs::EntityManager& manager = world.EntityManager();
    const Ecs::Entity agentTemplate =
        manager.CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, Navigation::AgentBody, Navigation::UnplacedAgentTag>();
    const Ecs::Entity copy = manager.Instantiate(agentTemplate);
    // The copy must be moved before the update, because placement reads the transform it finds
    // then.
    manager.SetComponentData(copy, Ecs::LocalTransform::FromPosition(float3(7, 0, -3)));

    world.Update();
    const Navigation::AgentBody body = manager.GetComponentData<Navigation::AgentBody>(copy);
    EXPECT_EQ(body.Destination, float3(7, 0, -3));
    EXPECT_TRUE(body.IsStopped);
    EXPECT_FALSE(manager.IsComponentEnabled<Navigation::UnplacedAgentTag>(copy));
    // The template carries the same tag but must be passed over.
    EXPECT_EQ(manager.GetComponentData<Navigation::AgentBody>(agentTemplate).Destination, float3(0.0f));

    // Placed once: a destination set later is the game's and stays.
    auto& placed = manager.GetComponentDataRW<Navigation::AgentBody>(copy);
    placed.SetDestination(float3(1, 0, 1));
    world.Update();
    EXPECT_EQ(manager.GetComponentData<Navigation::AgentBody>(copy).Destination, float3(1, 0, 1));
}

}  // namespace
