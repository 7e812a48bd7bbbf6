/*
 * Turns a shield skill object into an entity carrying ShieldSkillTag and ShieldSkillData, passing
 * no starting values for the data.
 */
#include "game/authorings/ShieldSkillAuthoring.h"

#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void ShieldSkillBaker::Bake(const ShieldSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::ShieldSkillTag>(entity);
    AddComponent<Components::ShieldSkillData>(entity);
}

}  // namespace Velmora::Authorings
