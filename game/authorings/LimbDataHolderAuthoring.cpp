/*
 * Bakes the limb holder into one movable entity with its tag, id and damage components, and a
 * position buffer to which the bake adds no rows.
 */
#include "game/authorings/LimbDataHolderAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

void LimbDataHolderBaker::Bake(const LimbDataHolderAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::LimbDataHolderTag>(entity);
    AddComponent<Components::LimbIdData>(entity);
    AddComponent<Components::DamageData>(entity);
    AddBuffer<Components::LimbPositionBuffer>(entity);
}

}  // namespace Velmora::Authorings
