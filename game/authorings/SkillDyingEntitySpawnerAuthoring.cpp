/*
 * Bakes a template reference into DyingSpawnData, so the entity holds the template's baked entity
 * instead of a path.
 */
#include "game/authorings/SkillDyingEntitySpawnerAuthoring.h"

#include "game/authorings/BakeChecks.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void SkillDyingEntitySpawnerBaker::Bake(const SkillDyingEntitySpawnerAuthoring& authoring) {
    // Checked before any entity is requested; the returned path is then used to fetch the
    // template.
    const std::string& path =
        RequireTemplate(authoring.Template, "SkillDyingEntitySpawnerAuthoring", authoring.Owner(), "Template");
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    const Ecs::Entity messenger = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::DyingSpawnData{{}, messenger});
}

}  // namespace Velmora::Authorings
