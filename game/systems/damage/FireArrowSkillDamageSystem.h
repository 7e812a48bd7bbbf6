// The fire arrow skill's volleys: each unlocked fire arrow skill in play counts its period
// (DamageTimeData.MaxTime) and, when it runs out, starts again from 0 and fires FireCount arrows
// spread evenly on a ring of radius 1 around itself, at height 0. Arrow i sits at angle
// θ = i × 360 / FireCount degrees, at offset (cos θ, 0, sin θ), and flies along (sin θ, 0, cos θ),
// so the first one starts at +x flying along +z. Each arrow carries the skill's MaxDamage and the
// cleanup records that later report its hit (SkillDyingDataCleanup with the skill's level, and an
// AfterDyingCleanupData whose LastPosition the hit test fills in).
//
// An arrow starts with its template's state tags, both on, so it joins the play state at the next
// initialization phase and is not hit-tested in the frame it is fired. While the game is paused or
// the skill is locked the period timer keeps its value. Idle while there is no player.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

struct FireArrowSkillDamageJob {
    Ecs::EntityCommandBuffer* Ecb = nullptr;
    float DeltaTime = 0.0f;

    // The pose of arrow `index` of `fireCount` around `centre`.
    static Ecs::LocalTransform ArrowTransform(const float3& centre, int32_t index, int32_t fireCount);

    void operator()(const Ecs::LocalTransform& transform, Components::DamageTimeData& damageTime,
                    const Components::DamageData& damage, const Components::FireArrowSkillData& fireArrow,
                    const Components::FireArrowProjectileData& projectile);
};

struct FireArrowSkillDamageSystem : Ecs::ISystem {
    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery SkillQuery;
};

}  // namespace Velmora::Systems
