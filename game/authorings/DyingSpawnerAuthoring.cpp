/*
 * Checks the messenger template, bakes it and stores its entity on the object's own entity.
 */
#include "game/authorings/DyingSpawnerAuthoring.h"

#include "game/authorings/BakeChecks.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void DyingSpawnerBaker::Bake(const DyingSpawnerAuthoring& authoring) {
    const std::string& path =
        RequireTemplate(authoring.Template, "DyingSpawnerAuthoring", authoring.Owner(), "Template");
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    // This is the template's entity, not a messenger in play; one must be made from it for each
    // use.
    const Ecs::Entity messenger = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::DyingSpawnData{{}, messenger});
}

}  // namespace Velmora::Authorings
