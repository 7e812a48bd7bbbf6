#include "game/systems/state/RangeLimbStateChangerSystem.h"

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/LimbComponents.h"
#include "game/core/helpers/DebugHelper.h"

namespace Velmora::Systems {

using namespace Components;

void FindAllEnemies::operator()(Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) {
    const std::span<const Ecs::Entity> entities = chunk.GetEntities();
    const std::span<const Ecs::LocalTransform> transforms = chunk.GetComponents<Ecs::LocalTransform>();
    mask.ForEachSet([&](int i) { Targets->push_back({transforms[size_t(i)].Position, entities[size_t(i)]}); });
}

void RangeLimbStateChangerJob::operator()(Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) {
    const std::span<const Ecs::Entity> limbs = chunk.GetEntities();
    const std::span<const DamageRangeData> ranges = chunk.GetComponents<DamageRangeData>();
    mask.ForEachSet([&](int i) {
        const Ecs::Entity limb = limbs[size_t(i)];
        const float range = ranges[size_t(i)].AttackRange;
        const float rangeSq = range * range;
        bool found = false;
        for (const PlayerLimbFindTargetModel& target : Targets) {
            const float3 d = target.Position - CenterPosition;
            if (d.x * d.x + d.y * d.y + d.z * d.z < rangeSq) {
                Ecb->SetComponentEnabled<ActiveRangeAttackerLimbTag>(limb, true);
                Ecb->SetComponentEnabled<InRangeTag>(target.Entity, true);
                found = true;
            } else {
                Ecb->SetComponentEnabled<InRangeTag>(target.Entity, false);
            }
        }
        if (!found) Ecb->SetComponentEnabled<ActiveRangeAttackerLimbTag>(limb, false);
        Helpers::DebugHelper::DrawCircle(CenterPosition, range);
    });
}

void RangeLimbStateChangerSystem::OnCreate(Ecs::SystemState& state) {
    _enemyEntityQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag, Ecs::LocalTransform>());
    _limbEntityQuery =
        state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<DamageRangeData, AttackerLimbTag, RangeAttackerLimbTag>());
    _targetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>());
    state.RequireForUpdate(_targetQuery);
}

void RangeLimbStateChangerSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    std::vector<PlayerLimbFindTargetModel> targets;
    state.Dependency = _enemyEntityQuery.ScheduleChunks(FindAllEnemies{&targets});
    state.Dependency.Complete();
    if (targets.empty()) return;

    const float3 center = manager.GetComponentData<Ecs::LocalTransform>(_targetQuery.GetSingletonEntity()).Position;
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = _limbEntityQuery.ScheduleChunks(RangeLimbStateChangerJob{&ecb, center, targets});
    state.Dependency.Complete();
    ecb.Playback(manager);
}

}  // namespace Velmora::Systems
