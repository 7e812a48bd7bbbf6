// Projectiles and damage carriers. Projectiles are copies of projectile templates fired by range
// limbs, range enemies and the fire-arrow skill; they fly straight for a lifetime or on an arc to a
// target point. Damage carriers are trigger areas that hurt what they overlap: the area a curved
// projectile leaves where it lands, and the skill areas.
//
// Percent travels from the curve limb's authoring through CurveProjectileDamageData,
// CurveProjectileCleanupData and PhysicsDamageData unchanged; nothing computes with it.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/ComponentKinds.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora::Components {

struct ProjectileTag : Ecs::IComponentData {};

// Set by the shooter on each copy.
struct ProjectileDamageData : Ecs::IComponentData {
    float Damage = 0;
};

// On a shooter (limb or enemy): the projectile template it fires.
struct ProjectileEntityData : Ecs::IComponentData {
    Ecs::Entity Entity;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

struct RangeWithProjectileAttackerTag : Ecs::IComponentData {};
struct DirectProjectileTag : Ecs::IComponentData {};

// Seconds.
struct LifeTimeData : Ecs::IComponentData {
    float CurrentLifeTime = 0;
    float MaxLifeTime = 0;
};

struct DirectProjectileCleanupTag : Ecs::ICleanupComponentData {};
struct CurveProjectileTag : Ecs::IComponentData {};

// The arc: its control point is raised by Height above the middle of start and end.
struct CurveProjectileMoveData : Ecs::IComponentData {
    float Height = 0;
    float3 SpawnPosition{0.0f};
    float3 TargetPosition{0.0f};
    float CurrentPercent = 0;
    bool IsMoveCompleted = false;
};

// On a curve-firing limb: the damage area its projectiles leave, and the area's settings.
struct CurveProjectileDamageData : Ecs::IComponentData {
    Ecs::Entity DamagePhysicsEntity;
    bool IsContinueDamage = false;
    float Percent = 0;
    float MaxLifeTime = 0;
    float CurrentLifeTime = 0;
    void VisitEntities(auto&& visit) { visit(DamagePhysicsEntity); }
};

// On a fired curve projectile: what its landing makes, read back from its remains.
struct CurveProjectileCleanupData : Ecs::ICleanupComponentData {
    Ecs::Entity DamageEntity;
    Ecs::Entity ParticleDyingEntity;
    bool IsContinueDamage = false;
    float Percent = 0;
    float MaxLifeTime = 0;
    float CurrentLifeTime = 0;
    float Damage = 0;
    void VisitEntities(auto&& visit) {
        visit(DamageEntity);
        visit(ParticleDyingEntity);
    }
};

struct PlayerProjectileTag : Ecs::IComponentData {};
struct EnemyProjectileTag : Ecs::IComponentData {};

// A damage carrier. One that does not continue goes at its first lifetime update.
struct PhysicsDamageData : Ecs::IComponentData {
    float Damage = 0;
    bool IsContinueDamage = false;
    float Percent = 0;
    float MaxLifeTime = 0;
    float CurrentLifeTime = 0;
};

// A skill's damage carrier: damage per tick, with the tick interval and its timer.
struct PhysicsSkillDamageData : Ecs::IComponentData {
    float Damage = 0;
    bool IsContinueDamage = false;
    float Percent = 0;
    float MaxLifeTime = 0;
    float CurrentLifeTime = 0;
    Enums::SkillParticleType SkillType = Enums::SkillParticleType::Thunder;
    float3 LastPosition{0.0f};
};

struct PlayerPhysicsDamageTag : Ecs::IComponentData {};

// On a holder entity: the template of a skill's damage area.
struct PhysicsDataHolderData : Ecs::IComponentData {
    Ecs::Entity Entity;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

}  // namespace Velmora::Components
