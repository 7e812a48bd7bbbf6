/*
 * Bakes a gold pickup as a tag and an amount; a Value left unset bakes as 0 and is not refused
 * here.
 */
#include "game/authorings/GoldCollectableAuthoring.h"

#include "game/components/CollectableComponents.h"

namespace Velmora::Authorings {

void GoldCollectableBaker::Bake(const GoldCollectableAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::GoldCollectableTag>(entity);
    AddComponent(entity, Components::GoldCollectableData{{}, authoring.Value});
}

}  // namespace Velmora::Authorings
