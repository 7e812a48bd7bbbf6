/*
 * Turns the remains of caught magnets into a pull on the collectables. The removal of the magnet
 * data and the switching on of MoveStateTag are recorded first and played back together, and one
 * event for each magnet follows, when the collectables are already set moving.
 */
#include "game/systems/damage/UltiMagnetAfterDyingSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/core/EventBus.h"
#include "game/events/ItemCollectableEvent.h"

namespace Velmora::Systems {

using namespace Components;
using namespace EventBuses;

void UltiMagnetAfterDyingSystem::OnCreate(Ecs::SystemState& state) {
    MagnetRemainsQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<MagnetCleanupData>());
    // WithPresent matches the tag whether it is on or off; asking for it with WithAll would miss
    // the collectables still at rest.
    CollectableQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<CollectableTag>().WithPresent<MoveStateTag>());
    state.RequireForUpdate<PlayerTag>();
    state.RequireForUpdate(MagnetRemainsQuery);
}

void UltiMagnetAfterDyingSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    int magnets = 0;
    MagnetRemainsQuery.ForEach([&](Ecs::Entity magnet) {
        // The query selects by this component alone, so removing it keeps the magnet from counting
        // again in the next update.
        ecb.RemoveComponent<MagnetCleanupData>(magnet);
        ++magnets;
    });
    // A second magnet of the same frame would send the same collectables again; once is enough.
    CollectableQuery.ForEach([&](Ecs::Entity collectable) { ecb.SetComponentEnabled<MoveStateTag>(collectable, true); });
    ecb.Playback(state.EntityManager());
    for (int i = 0; i < magnets; ++i)
        EventBus<ItemCollectableEvent>::Raise(ItemCollectableEvent{{}, float3(0.0f), Enums::SoundType::ItemCollect});
}

}  // namespace Velmora::Systems
