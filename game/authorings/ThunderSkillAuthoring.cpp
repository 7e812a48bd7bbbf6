/*
 * Bakes a thunder skill entity with its tag, its data and a random generator.
 */
#include "game/authorings/ThunderSkillAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void ThunderSkillBaker::Bake(const ThunderSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::ThunderSkillTag>(entity);
    AddComponent<Components::ThunderSkillData>(entity);
    // The seed is drawn during baking, so the generator's starting state is part of the baked
    // data.
    AddComponent(entity, Components::RandomData{{}, Components::RandomGenerator::FromSeed(NextSeed())});
}

}  // namespace Velmora::Authorings
