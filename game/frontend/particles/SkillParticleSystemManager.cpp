/*
 * Filters skill events, then waits in a coroutine for the factory's effect object and plays it.
 */
#include "game/frontend/particles/SkillParticleSystemManager.h"

namespace Velmora::Particles {

void SkillParticleSystemManager::TriggerParticle(std::shared_ptr<EventBuses::SkillParticleTriggerEvent> event) {
    // The null test must stand first, since the later ones read through the pointer.
    if (!event || IsOrigin(event->TargetPosition) || !ParticleFactory()) return;
    // The braces fill Request by position, so their order must match its fields.
    StartTrigger(Trigger({int32_t(event->ParticleType), event->SpawnPosition, event->SpawnRotation, event->HasTargetPosition,
                          event->TargetPosition, event->Level}));
}

Scenes::Task<> SkillParticleSystemManager::Trigger(Request request) {
    IParticleObject* particle = co_await ParticleFactory()->CreateParticleSystem(request.ParticleType, request.SpawnPosition,
                                                                                 request.SpawnRotation, request.HasTargetPosition);
    particle->Play(request.TargetPosition, request.Level, {});
}

}  // namespace Velmora::Particles
