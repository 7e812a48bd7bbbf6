/*
 * Adds the heals left behind by destroyed entities to a local copy of the player's health and
 * writes the result back once. The new health and the removal of the heal data go through one
 * command buffer, played back after the iteration. The events come last, so a handler already
 * finds the player healed.
 */
#include "game/systems/damage/UltiHealAfterDyingSystem.h"

#include <algorithm>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/core/EventBus.h"
#include "game/events/ItemCollectableEvent.h"

namespace Velmora::Systems {

using namespace Components;
using namespace EventBuses;

void UltiHealAfterDyingSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, HealthData>());
    // An entity that still has its transform is left out, so a heal on the field is not consumed
    // before its destruction.
    HealRemainsQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<HealCleanupData>().WithAbsent<Ecs::LocalTransform>());
    state.RequireForUpdate(PlayerQuery);
    state.RequireForUpdate(HealRemainsQuery);
}

void UltiHealAfterDyingSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    const Ecs::Entity player = PlayerQuery.GetSingletonEntity();
    HealthData health = manager.GetComponentData<HealthData>(player);
    Ecs::EntityCommandBuffer ecb;
    int heals = 0;
    // Each heal builds on the clamped result of the one before: 90 of 100 health with heals of 5
    // and 20 gives 95, then 100.
    HealRemainsQuery.ForEach([&](Ecs::Entity remains, const HealCleanupData& heal) {
        // std::min keeps its first argument when the second is not a number, so a MaxHealth that is
        // not a number leaves the sum unclamped.
        health.CurrentHealth = std::min(health.CurrentHealth + float(heal.Value), health.MaxHealth);
        ecb.RemoveComponent<HealCleanupData>(remains);
        ++heals;
    });
    ecb.SetComponent(player, health);
    ecb.Playback(manager);
    for (int i = 0; i < heals; ++i)
        EventBus<ItemCollectableEvent>::Raise(ItemCollectableEvent{{}, float3(0.0f), Enums::SoundType::ItemCollect});
}

}  // namespace Velmora::Systems
