/*
 * Turns a template reference into an entity and stores it on a holder that is itself baked with no
 * transform usage.
 */
#include "game/authorings/PhysicsDamageSpawnerAuthoring.h"

#include "game/authorings/BakeChecks.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void PhysicsDamageSpawnerBaker::Bake(const PhysicsDamageSpawnerAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::None);
    const std::string& path =
        RequireTemplate(authoring.Template, "PhysicsDamageSpawnerAuthoring", Object(), "Template");
    // The path comes out of RequireTemplate, so that check has to run before the template is
    // baked.
    const Ecs::Entity damageArea = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::PhysicsDataHolderData{{}, damageArea});
}

}  // namespace Velmora::Authorings
