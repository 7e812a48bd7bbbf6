/*
 * Tags the entity as an attacking skill and adds its damage and timing data at their defaults, so
 * there are no usable numbers until they are filled in.
 */
#include "game/authorings/AttackerSkillAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void AttackerSkillBaker::Bake(const AttackerSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::AttackerSkillTag>(entity);
    AddComponent<Components::DamageData>(entity);
    AddComponent<Components::DamageTimeData>(entity);
}

}  // namespace Velmora::Authorings
