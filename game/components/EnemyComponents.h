// Enemy-only data. An enemy template is assembled from EnemyAuthoring plus the shared authorings
// (damageable, melee or range damage, animator); the spawner adds the cleanup record on each copy.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/ComponentKinds.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora::Components {

struct EnemyTag : Ecs::IComponentData {};
// An ordinary enemy, which the bomb clears.
struct CommonEnemyTag : Ecs::IComponentData {};

// Where hit effects appear, relative to the enemy's position.
struct EnemyOffsetData : Ecs::IComponentData {
    float3 Offset{0.0f};
};

// The dying effect of this enemy kind, read from its remains.
struct EnemyTagCleanupData : Ecs::ICleanupComponentData {
    Enums::SkillParticleType ParticleType = Enums::SkillParticleType::Thunder;
};

}  // namespace Velmora::Components
