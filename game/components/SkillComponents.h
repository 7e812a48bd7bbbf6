// Skills on the entity side. Each skill that acts in the world (defender, guardian, fire arrow,
// poison, thunder, shield) has one baked skill entity, locked (UnlockedSkillTag off) until the
// player picks it; its update system fills the data below from the skill data assets when it is
// picked or levelled. Some skills copy further templates: guards, guardians, arrows, poison areas.
// SkillTag and UnlockedSkillTag live with the game-state components.
#pragma once

#include <cstdint>

#include "engine/ecs/ComponentKinds.h"
#include "game/components/GameStateComponents.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora::Components {

// Deals damage: fire arrow, poison, thunder, guardian.
struct AttackerSkillTag : Ecs::IComponentData {};
// Defends: defender, shield.
struct DefenceSkillTag : Ecs::IComponentData {};
struct ContinueSkillTag : Ecs::IComponentData {};
struct StartStopSkillTag : Ecs::IComponentData {};
struct DefenderSkillTag : Ecs::IComponentData {};

// Times in seconds: how long the guards stay out and its timer, the cooldown and its timer.
struct DefenderSkillData : Ecs::IComponentData {
    float MaxLifeTime = 0;
    float CurrentLifeTime = 0;
    float MaxActiveAgainTime = 0;
    float CurrentActiveAgainTime = 0;
    bool IsActive = false;  // the guards are out
    int32_t Level = 0;
};

// The guard template.
struct DefenderSpawnData : Ecs::IComponentData {
    Ecs::Entity Entity;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

// One guard of the defender skill.
struct DefenderTag : Ecs::IComponentData {};
struct FireArrowSkillTag : Ecs::IComponentData {};

struct FireArrowSkillData : Ecs::IComponentData {
    int32_t FireCount = 0;  // arrows per volley
    int32_t Level = 0;
};

// The arrow template.
struct FireArrowProjectileData : Ecs::IComponentData {
    Ecs::Entity Entity;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

// A guardian.
struct GuardianSkillTag : Ecs::IComponentData {};

struct GuardianPropertieData : Ecs::IComponentData {
    float Range = 0;  // reach of a guardian
};

struct GuardianSpawnerSkillTag : Ecs::IComponentData {};

// The guardian template of one level; element i is level i.
struct GuardianSpawnerBuffer : Ecs::IBufferElementData {
    Ecs::Entity Entity;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

struct PoisonSkillTag : Ecs::IComponentData {};

struct PoisonSkillData : Ecs::IComponentData {
    Ecs::Entity Entity;  // the poison area template
    bool IsContinueDamage = false;
    float Scale = 0;
    float Duration = 0;  // seconds
    int32_t Level = 0;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

struct ShieldSkillTag : Ecs::IComponentData {};

struct ShieldSkillData : Ecs::IComponentData {
    float MaxLifeTime = 0;  // recovery time, seconds
    float CurrentLifeTime = 0;
    int32_t MaxProtectCount = 0;  // hits it absorbs
    int32_t CurrentProtectCount = 0;
    bool IsActive = false;  // the shield is up
    int32_t Level = 0;
};

struct ThunderSkillTag : Ecs::IComponentData {};

struct ThunderSkillData : Ecs::IComponentData {
    float Radius = 0;  // strike reach
    int32_t ToDamageEnemyCount = 0;  // strikes per volley
    int32_t Level = 0;
};

// Follows the player.
struct SkillFollowTag : Ecs::IComponentData {};

// The height the follower is held at; -100 keeps it out of sight.
struct SkillFollowData : Ecs::IComponentData {
    float YPosition = 0;
};

struct SkillFollowOffsetData : Ecs::IComponentData {
    float XOffset = 0;
    float YOffset = 0;
    float ZOffset = 0;
};

// On a skill hit's messenger, read from its remains: which skill, its level, the damage, and
// whether the damage effect is shown for it.
struct SkillDyingDataCleanup : Ecs::ICleanupComponentData {
    Enums::SkillParticleType SkillType = Enums::SkillParticleType::Thunder;
    int32_t Level = 0;
    int32_t Damage = 0;
    bool isDamage = false;
};

}  // namespace Velmora::Components
