/*
 * Works in two passes that share one vector: the first job copies the enemy projectiles' positions
 * into it, the second compares each guard with every entry. Hits are only recorded in a command
 * buffer, which is played back once both jobs are done. The vector, the buffer and the order of
 * the two waits therefore belong together.
 */
#include "game/systems/skills/DefenderProcessSystem.h"

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

namespace {

struct CollectProjectilesJob {
    std::vector<DefenderModel>* Projectiles;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform) const {
        Projectiles->push_back({entity, transform.Position});
    }
};

// Two guards near the same projectile both record it; enabling the tag twice leaves the same
// state.
struct DestroyNearProjectilesJob {
    const std::vector<DefenderModel>* Projectiles;
    Ecs::EntityCommandBuffer* Ecb;

    void operator()(const Ecs::LocalTransform& guard) const {
        // The comparison is strict: a projectile at 0.74 is marked, one at exactly 0.75 is not.
        for (const DefenderModel& projectile : *Projectiles)
            if (glm::distance(guard.Position, projectile.Position) < DefenderProcessSystem::Reach)
                Ecb->SetComponentEnabled<DestroyTag>(projectile.Entity, true);
    }
};

}  // namespace

void DefenderProcessSystem::OnCreate(Ecs::SystemState& state) {
    _projectileQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyProjectileTag, Ecs::LocalTransform>());
    _guardQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<DefenderTag, Ecs::LocalTransform>());
}

void DefenderProcessSystem::OnUpdate(Ecs::SystemState& state) {
    // Without a guard nothing can be hit; the projectiles need not be gathered.
    if (_guardQuery.IsEmptyIgnoreFilter()) return;
    Ecs::EntityCommandBuffer ecb;
    _projectiles.clear();
    state.Dependency = _projectileQuery.Schedule(CollectProjectilesJob{&_projectiles});
    // The emptiness test below and the second job both read the vector, so the job filling it must
    // have ended.
    state.Dependency.Complete();
    if (!_projectiles.empty()) {
        state.Dependency = _guardQuery.Schedule(DestroyNearProjectilesJob{&_projectiles, &ecb});
        state.Dependency.Complete();
    }
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
