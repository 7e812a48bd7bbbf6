// Plays a damage effect for every PlayerParticleDamageTriggerEvent: at its target, with its damage as the number, placed along its enemy offset.
// An event whose target is the world origin shows nothing.
#pragma once

#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/frontend/particles/ParticleSystemBase.h"

namespace Velmora::Particles {

class PlayerDamageParticleSystemManager final : public ParticleSystemBase<EventBuses::PlayerParticleDamageTriggerEvent> {
public:
    void TriggerParticle(EventBuses::PlayerParticleDamageTriggerEvent event) override;

private:
    Scenes::Task<> Trigger(EventBuses::PlayerParticleDamageTriggerEvent event);
};

}  // namespace Velmora::Particles
