/*
 * Bakes a bomb entity with a permanent kind tag and a separate tag for the armed state.
 */
#include "game/authorings/UltiBombAuthoring.h"

#include "game/components/CollectableComponents.h"

namespace Velmora::Authorings {

void UltiBombBaker::Bake(const UltiBombAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::UltiBombTag>(entity);
    AddComponent<Components::ActiveUltiBombTag>(entity);
    // Must follow the AddComponent call for the same tag.
    SetComponentEnabled<Components::ActiveUltiBombTag>(entity, true);
}

}  // namespace Velmora::Authorings
