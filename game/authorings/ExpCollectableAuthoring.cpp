/*
 * Bakes an experience pickup as a tag to select it by and the designer's amount, copied unchanged
 * and without a range check.
 */
#include "game/authorings/ExpCollectableAuthoring.h"

#include "game/components/CollectableComponents.h"

namespace Velmora::Authorings {

void ExpCollectableBaker::Bake(const ExpCollectableAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::ExpCollectableTag>(entity);
    AddComponent(entity, Components::ExpCollectableData{{}, authoring.Value});
}

}  // namespace Velmora::Authorings
