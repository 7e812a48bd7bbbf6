#include "game/authorings/ProjectileSpawnerAuthoring.h"

#include "game/authorings/BakeChecks.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void ProjectileSpawnerAuthoringBaker::Bake(const ProjectileSpawnerAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::RangeWithProjectileAttackerTag>(entity);
    const std::string& path = RequireTemplate(authoring.Template, "ProjectileSpawnerAuthoring", Object(), "Template");
    const Ecs::Entity projectile = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::ProjectileEntityData{{}, projectile});
}

}  // namespace Velmora::Authorings
