/*
 * Bakes a melee limb as a movable entity with its tag and with trigger data whose flag is written
 * out as false.
 */
#include "game/authorings/MeleeAttackerLimbAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

void MeleeAttackerLimbAuthoringBaker::Bake(const MeleeAttackerLimbAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::OnTriggerData{{}, false});
    AddComponent<Components::MeleeAttackerLimbTag>(entity);
}

}  // namespace Velmora::Authorings
