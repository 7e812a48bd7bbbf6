/*
 * Turns a damage event into a playing effect: a plain filter first, then a coroutine that waits
 * for the factory's object and starts it.
 */
#include "game/frontend/particles/PlayerDamageParticleSystemManager.h"

namespace Velmora::Particles {

void PlayerDamageParticleSystemManager::TriggerParticle(EventBuses::PlayerParticleDamageTriggerEvent event) {
    if (IsOrigin(event.TargetPosition) || !ParticleFactory()) return;
    StartTrigger(Trigger(event));
}

// Takes the event by value, so it lives in the coroutine frame and can still be read after the
// co_await.
Scenes::Task<> PlayerDamageParticleSystemManager::Trigger(EventBuses::PlayerParticleDamageTriggerEvent event) {
    IParticleObject* particle = co_await ParticleFactory()->CreateParticleSystem(int32_t(event.ParticleType), event.SpawnPosition,
                                                                                 event.SpawnRotation, event.HasTargetPosition);
    particle->Play(event.TargetPosition, event.Damage, {event.EnemyOffset});
}

}  // namespace Velmora::Particles
