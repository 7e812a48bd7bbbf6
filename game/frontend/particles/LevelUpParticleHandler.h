// Shows the level-up burst on the player: every LevelUpEvent becomes a SkillParticleTriggerEvent
// of type LevelUp at the player body's position, with the new level.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/events/LevelUpEvent.h"
#include "game/frontend/MonoEventBusHandler.h"

namespace Velmora::Particles {

class LevelUpParticleHandler final : public Handlers::MonoEventBusHandler<EventBuses::LevelUpEvent> {
public:
    Scenes::Handle<Scenes::SceneObject> _playerTransform;  // the player body

    void Handle(EventBuses::LevelUpEvent event) override;
};

}  // namespace Velmora::Particles
