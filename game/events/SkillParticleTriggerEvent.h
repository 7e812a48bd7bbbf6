// SkillParticleTriggerEvent: the entity world (and the level-up handler) asks the particle
// managers for a skill or dying effect. A reference event: raised as std::shared_ptr. A zero
// TargetPosition means that no effect is shown.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/core/IEvent.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora::EventBuses {

class SkillParticleTriggerEvent : public Abstracts::EventBuses::IReferenceEvent {
public:
    Enums::SkillParticleType ParticleType = Enums::SkillParticleType::Thunder;
    float3 SpawnPosition{0.0f};
    quaternion SpawnRotation = Math::Identity();
    float3 TargetPosition{0.0f};
    bool HasTargetPosition = false;
    int32_t Level = 0;  // skill level, handed to the effect object

    // Every event made here has a target position, whatever the positions are.
    SkillParticleTriggerEvent(Enums::SkillParticleType particleType, const float3& spawnPosition,
                              const quaternion& spawnRotation, const float3& targetPosition, int32_t level)
        : ParticleType(particleType),
          SpawnPosition(spawnPosition),
          SpawnRotation(spawnRotation),
          TargetPosition(targetPosition),
          HasTargetPosition(true),
          Level(level) {}
};

}  // namespace Velmora::EventBuses
