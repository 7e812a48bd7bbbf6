// Attacker limbs on the entity side. Each limb the player carries is a scene object (model,
// animator, muzzle) and an entity copied from a limb template that does the fighting; the two share
// LimbIdData.UniqueId. The limb spawner holds the templates, the limb data holder the scene-side
// poses that the limb entities follow, and the cleanup records sit on the messenger entities that
// limb hits leave for the effect systems.
//
// A limb template is AttackerLimbTag plus one of MeleeAttackerLimbTag or RangeAttackerLimbTag; a
// range template adds its projectile family tags and, when it fires, a projectile spawner.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ecs/ComponentKinds.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/enums/LimbType.h"
#include "game/frontend/IAttackLimbController.h"

namespace Velmora::Components {

struct AttackerLimbTag : Ecs::IComponentData {};

// Shared by the scene-side limb and its entity; the pose reports are keyed by it.
struct LimbIdData : Ecs::IComponentData {
    int32_t UniqueId = 0;
};

// Written when the scene-side attack animation reaches its hit or shot.
struct CanRangeAttackerLimbData : Ecs::IComponentData {
    bool CanAttack = false;
    float3 FirstPosition{0.0f};  // world position of the shot point
};

struct MeleeAttackerLimbTag : Ecs::IComponentData {};
struct RangeAttackerLimbTag : Ecs::IComponentData {};
// On while an enemy is within the range limb's reach.
struct ActiveRangeAttackerLimbTag : Ecs::IComponentData, Ecs::IEnableableComponent {};
// Both projectile-firing range families carry it.
struct RangeAttackerLimbWithProjectileTag : Ecs::IComponentData {};
struct RangeAttackerLimbWithDirectProjectileTag : Ecs::IComponentData {};
struct RangeAttackerLimbWithCurveProjectileTag : Ecs::IComponentData {};
struct RangeAttackerLimbWithoutProjectileTag : Ecs::IComponentData {};
struct SpecialAttackerLimbTag : Ecs::IComponentData {};

// The limb's scene-side controller. A handle, because the scene object can be destroyed while the
// entity lives on: the reference then reads null instead of dangling.
struct AttackerLimbReferenceData : Ecs::IManagedComponentData {
    Scenes::Handle<Abstracts::Controllers::IAttackLimbController> Reference;
};

// The box the visual limb test shows where a limb entity is.
struct LimbTestObjectData : Ecs::IManagedComponentData {
    Scenes::Handle<Scenes::SceneObject> Visual;
};

struct AttackLimbSpawnerTag : Ecs::IComponentData {};

// One limb template; its position in the buffer is the kind index the spawner is asked for.
struct AttackLimbSpawnBuffer : Ecs::IBufferElementData {
    Ecs::Entity Entity;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

struct LimbDataHolderTag : Ecs::IComponentData {};

// One scene-side limb pose in world space.
struct LimbPositionBuffer : Ecs::IBufferElementData {
    float3 Position{0.0f};
    quaternion Rotation = Math::Identity();
    int32_t UniqueId = 0;
};

// On a hit-effect messenger: which limb effect to show and where, relative to the hit.
struct LimbAttackerCleanupData : Ecs::ICleanupComponentData {
    Enums::LimbType LimbType = Enums::LimbType::NONE;
    float3 EnemyOffset{0.0f};
};

// On the muzzle-effect messenger of a range shot.
struct RangeLimbAttackerStartCleanupTag : Ecs::ICleanupComponentData {};

// A limb pose as a plain record, the value of the maps keyed by limb id.
struct LimbData {
    float3 Position{0.0f};
    quaternion Rotation = Math::Identity();
    int32_t UniqueId = 0;
};

}  // namespace Velmora::Components
