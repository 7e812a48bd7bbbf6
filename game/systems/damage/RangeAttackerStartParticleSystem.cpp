/*
 * Turns the remains of destroyed range attack start entities into particle events. Each update
 * collects the events and records the removal of the cleanup components, plays the removals back,
 * and only then raises the events. Listeners thus run after the iteration has ended and the
 * remains are cleared.
 */
#include "game/systems/damage/RangeAttackerStartParticleSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/core/EventBus.h"

namespace Velmora::Systems {

using namespace Components;
using EventBuses::PlayerParticleDamageTriggerEvent;

// Destroying an entity strips its ordinary components but leaves the cleanup ones, so a missing
// LocalTransform tells remains from a live entity.
void RangeAttackerStartParticleSystem::OnCreate(Ecs::SystemState& state) {
    _remainsQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                             .WithAll<AfterDyingCleanupData, RangeLimbAttackerStartCleanupTag>()
                                             .WithAbsent<Ecs::LocalTransform>());
}

void RangeAttackerStartParticleSystem::OnUpdate(Ecs::SystemState& state) {
    if (_remainsQuery.IsEmpty()) return;
    Ecs::EntityCommandBuffer ecb;
    _events.clear();
    _remainsQuery.ForEach([&](Ecs::Entity remains, const AfterDyingCleanupData& afterDying) {
        // The effect is played at TargetPosition; the spawn position and rotation stay all zero.
        _events.emplace_back(Enums::LimbType::RangeStart, float3(0.0f), float3(0.0f), quaternion(0.0f, 0.0f, 0.0f, 0.0f),
                             false, afterDying.LastPosition, 0);
        // Without these removals the same remains would match again next update and repeat the
        // effect. They are deferred because removing components during the iteration would change
        // what is being iterated.
        ecb.RemoveComponent<AfterDyingCleanupData>(remains);
        ecb.RemoveComponent<RangeLimbAttackerStartCleanupTag>(remains);
    });
    ecb.Playback(state.EntityManager());

    for (const PlayerParticleDamageTriggerEvent& event : _events) EventBuses::EventBus<PlayerParticleDamageTriggerEvent>::Raise(event);
}

}  // namespace Velmora::Systems
