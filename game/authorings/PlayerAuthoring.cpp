/*
 * Bakes the player as a movable entity with its tag and both the pause and play tags, without
 * setting their enabled state.
 */
#include "game/authorings/PlayerAuthoring.h"

#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Authorings {

void PlayerBaker::Bake(const PlayerAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::PlayerTag>(entity);
    AddComponent<Components::PauseStateTag>(entity);
    AddComponent<Components::PlayStateTag>(entity);
}

}  // namespace Velmora::Authorings
