/*
 * Bakes the poison skill with its tag, skill data given no values here, and a random generator.
 */
#include "game/authorings/PoisonSkillAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void PoisonSkillAuthoringBaker::Bake(const PoisonSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::PoisonSkillTag>(entity);
    AddComponent<Components::PoisonSkillData>(entity);
    // Seeded from the baker's NextSeed, so the generator's starting state is fixed at bake time.
    AddComponent(entity, Components::RandomData{{}, Components::RandomGenerator::FromSeed(NextSeed())});
}

}  // namespace Velmora::Authorings
