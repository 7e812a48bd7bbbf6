/*
 * Copies the collect reach onto the player's entity as authored; it is not squared here, so 3 is
 * stored as 3.
 */
#include "game/authorings/PlayerCollectibleAuthoring.h"

#include "game/components/PlayerComponents.h"

namespace Velmora::Authorings {

void PlayerCollectibleBaker::Bake(const PlayerCollectibleAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::PlayerCollectibleComponent{{}, authoring.CollectibleRange});
}

}  // namespace Velmora::Authorings
