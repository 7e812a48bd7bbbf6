// PlayerParticleDamageTriggerEvent: the entity world asks the particle managers for a damage
// effect (a limb hit, a range shot's muzzle, a skill's damage number). A zero TargetPosition means
// that no effect is shown.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/core/IEvent.h"
#include "game/enums/LimbType.h"

namespace Velmora::EventBuses {

struct PlayerParticleDamageTriggerEvent : Abstracts::EventBuses::IEvent {
    Enums::LimbType ParticleType = Enums::LimbType::NONE;  // selects the factory entry
    float3 SpawnPosition{0.0f};
    float3 EnemyOffset{0.0f};  // where the damage number sits, relative to the hit
    quaternion SpawnRotation = Math::Identity();
    bool HasTargetPosition = false;
    float3 TargetPosition{0.0f};
    int32_t Damage = 0;  // shown as the number

    PlayerParticleDamageTriggerEvent() = default;
    PlayerParticleDamageTriggerEvent(Enums::LimbType particleType, const float3& spawnPosition, const float3& enemyOffset,
                                     const quaternion& spawnRotation, bool hasTargetPosition,
                                     const float3& targetPosition, int32_t damage)
        : ParticleType(particleType),
          SpawnPosition(spawnPosition),
          EnemyOffset(enemyOffset),
          SpawnRotation(spawnRotation),
          HasTargetPosition(hasTargetPosition),
          TargetPosition(targetPosition),
          Damage(damage) {}
};

}  // namespace Velmora::EventBuses
