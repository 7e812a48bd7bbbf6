// Components that many entity kinds share: health and incoming hits, damage and attack timing,
// reach, the per-entity random generator, movement and attack states, removal and the common
// remains record. Authorings under game/authorings add them; the kind-specific sets are in the
// Player, Enemy, Spawner (and limb, projectile, collectable, skill) headers.
//
// Every enableable tag is baked switched on. A system that instantiates a template carrying
// DestroyTag switches it off on the copy in the same command buffer; a copy left on is removed in
// the frame it is made, which messenger entities rely on.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ecs/ComponentKinds.h"
#include "engine/ecs/Entity.h"
#include "game/components/RandomGenerator.h"

namespace Velmora::Components {

// Most dealers hit for MaxDamage; some draw in [MinDamage, MaxDamage).
struct DamageData : Ecs::IComponentData {
    int32_t MinDamage = 0;
    int32_t MaxDamage = 0;
};

// Attack timer in seconds: CurrentAttackTime counts up; an attack falls due when it reaches the
// current interval, RandomAttackTime (redrawn in [MinTime, MaxTime) by some dealers) or MaxTime.
struct DamageTimeData : Ecs::IComponentData {
    float CurrentAttackTime = 0.0f;
    float RandomAttackTime = 0.0f;
    float MaxTime = 0.0f;
    float MinTime = 0.0f;
};

// Reach of an enemy or a limb, in world units.
struct DamageRangeData : Ecs::IComponentData {
    float AttackRange = 0.0f;
};

// The entity dies once CurrentHealth is at or below 0.
struct HealthData : Ecs::IComponentData {
    float MaxHealth = 0.0f;
    float CurrentHealth = 0.0f;
};

// One pending hit; dealers append, damage application consumes them all once a frame.
struct TakeDamageBuffer : Ecs::IBufferElementData {
    float DamageValue = 0.0f;
};

// On: remove the entity.
struct DestroyTag : Ecs::IComponentData, Ecs::IEnableableComponent {};
// On an enemy: within reach of a range limb.
struct InRangeTag : Ecs::IComponentData, Ecs::IEnableableComponent {};

struct RandomData : Ecs::IComponentData {
    RandomGenerator Random;
};

// On a melee limb: an enemy touched it in this frame.
struct OnTriggerData : Ecs::IComponentData {
    bool IsTrigger = false;
};

// World units per second, for projectiles and flying collectables.
struct MoveData : Ecs::IComponentData {
    float MoveSpeed = 0.0f;
};

// On an enemy: it walks at all.
struct MoveTag : Ecs::IComponentData, Ecs::IEnableableComponent {};
// Moving (enemies) or flying (collectables); the enemy state changer keeps exactly one of this and
// AttackStateTag on.
struct MoveStateTag : Ecs::IComponentData, Ecs::IEnableableComponent {};
struct AttackStateTag : Ecs::IComponentData, Ecs::IEnableableComponent {};

// The single entity enemies walk to and spawning centres on (the player).
struct TargetTag : Ecs::IComponentData {};

struct AttackAnimationData : Ecs::IComponentData {
    float SpeedFactor = 0.0f;
};

struct MeleeAttackerTag : Ecs::IComponentData {};
struct RangeAttackerTag : Ecs::IComponentData {};

// Template of the messenger entity that a hit or a death leaves behind.
struct DyingSpawnData : Ecs::IComponentData {
    Ecs::Entity Entity;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

// The common remains record. Value is an experience tier, a damage, a heal amount or a collectable
// type, as each kind's finishing system reads it.
struct AfterDyingCleanupData : Ecs::ICleanupComponentData {
    float3 LastPosition{0.0f};
    int32_t Value = 0;
};

}  // namespace Velmora::Components
