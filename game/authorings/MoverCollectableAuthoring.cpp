/*
 * Bakes a collectable's flight settings: a move state, a range and a speed, the last two copied
 * unchanged from the authoring.
 */
#include "game/authorings/MoverCollectableAuthoring.h"

#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void MoverCollectableBaker::Bake(const MoverCollectableAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::MoveStateTag>(entity);
    // MoveStateTag can be switched per entity; the bake leaves it on.
    SetComponentEnabled<Components::MoveStateTag>(entity, true);
    AddComponent(entity, Components::MoverCollectableRangeData{{}, authoring.InRange});
    AddComponent(entity, Components::MoveData{{}, authoring.MoveSpeed});
}

}  // namespace Velmora::Authorings
