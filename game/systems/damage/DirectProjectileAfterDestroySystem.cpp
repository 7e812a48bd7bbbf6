/*
 * Copies each ended projectile's kind and position into _finished, strips its cleanup components
 * through a command buffer, and calls the subscribers last.
 */
#include "game/systems/damage/DirectProjectileAfterDestroySystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DirectProjectileAfterDestroySystem::OnCreate(Ecs::SystemState& state) {
    // A projectile in flight still has its LocalTransform and is left out, so only destroyed ones
    // are finished here.
    _remainsQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                             .WithAll<DirectProjectileCleanupTag, AfterDyingCleanupData>()
                                             .WithAbsent<Ecs::LocalTransform>());
}

void DirectProjectileAfterDestroySystem::OnUpdate(Ecs::SystemState& state) {
    if (_remainsQuery.IsEmpty()) return;
    Ecs::EntityCommandBuffer ecb;
    _finished.clear();
    _remainsQuery.ForEach([&](Ecs::Entity remains, const AfterDyingCleanupData& afterDying) {
        _finished.push_back({afterDying.Value, afterDying.LastPosition});
        // Both components have to go: an entity is kept as remains while a cleanup component is
        // left on it.
        ecb.RemoveComponent<DirectProjectileCleanupTag>(remains);
        ecb.RemoveComponent<AfterDyingCleanupData>(remains);
    });
    ecb.Playback(state.EntityManager());

    if (OnDestroyCompleted.Empty()) return;
    for (const DirectProjectileAfterDyingModel& model : _finished) OnDestroyCompleted.Invoke(model);
}

}  // namespace Velmora::Systems
