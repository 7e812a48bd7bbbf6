/*
 * Bakes the skill's entity with its own data, a link to the arrow template's entity and a random
 * generator.
 */
#include "game/authorings/FireArrowSkillAuthoring.h"

#include "game/authorings/BakeChecks.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void FireArrowSkillBaker::Bake(const FireArrowSkillAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::FireArrowSkillTag>(entity);
    AddComponent<Components::FireArrowSkillData>(entity);
    // Checked first, so the path passed on is the one that RequireTemplate returned.
    const std::string& path = RequireTemplate(authoring.Projectile, "FireArrowSkillAuthoring", Object(), "Projectile");
    const Ecs::Entity arrow = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::FireArrowProjectileData{{}, arrow});
    // The seed is drawn at bake time, so the generator's starting state is stored with the entity.
    AddComponent(entity, Components::RandomData{{}, Components::RandomGenerator::FromSeed(NextSeed())});
}

}  // namespace Velmora::Authorings
