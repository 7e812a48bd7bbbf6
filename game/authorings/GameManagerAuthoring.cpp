/*
 * Bakes the entity that holds the game state; it asks for no transform, since the state has no
 * position.
 */
#include "game/authorings/GameManagerAuthoring.h"

#include "game/components/GameStateComponents.h"

namespace Velmora::Authorings {

void GameManagerBaker::Bake(const GameManagerAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::None);
    AddComponent(entity, Components::GameStateData{{}, Enums::GameStateType::Play, false});
}

}  // namespace Velmora::Authorings
