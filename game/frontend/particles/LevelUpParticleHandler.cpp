/*
 * Answers a level-up by raising a skill particle event on the bus, with the player body's position
 * passed twice around an identity rotation.
 */
#include "game/frontend/particles/LevelUpParticleHandler.h"

#include <memory>

#include "engine/scene/Transform.h"
#include "game/core/EventBus.h"
#include "game/enums/SkillParticleType.h"
#include "game/events/SkillParticleTriggerEvent.h"

namespace Velmora::Particles {

void LevelUpParticleHandler::Handle(EventBuses::LevelUpEvent event) {
    const Scenes::SceneObject* body = _playerTransform.Get();
    // Once the body is gone there is no position to play at, so the event is dropped.
    if (!body) return;
    const Scenes::Transform* player = &body->GetTransform();
    EventBuses::EventBus<EventBuses::SkillParticleTriggerEvent>::Raise(std::make_shared<EventBuses::SkillParticleTriggerEvent>(
        Enums::SkillParticleType::LevelUp, player->Position(), Math::Identity(), player->Position(), event.Level));
}

}  // namespace Velmora::Particles
