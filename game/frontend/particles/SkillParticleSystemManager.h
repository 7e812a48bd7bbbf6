// Plays a skill, death or level-up effect for every SkillParticleTriggerEvent, at its target with its level.
// An event whose target is the world origin shows nothing.
#pragma once

#include "game/events/SkillParticleTriggerEvent.h"
#include "game/frontend/particles/ParticleSystemBase.h"

namespace Velmora::Particles {

class SkillParticleSystemManager final : public ParticleSystemBase<EventBuses::SkillParticleTriggerEvent> {
public:
    void TriggerParticle(std::shared_ptr<EventBuses::SkillParticleTriggerEvent> event) override;

private:
    // What a trigger keeps of its event: the raiser may reuse or drop the event object meanwhile.
    struct Request {
        int32_t ParticleType;
        float3 SpawnPosition;
        quaternion SpawnRotation;
        bool HasTargetPosition;
        float3 TargetPosition;
        int32_t Level;
    };
    Scenes::Task<> Trigger(Request request);
};

}  // namespace Velmora::Particles
