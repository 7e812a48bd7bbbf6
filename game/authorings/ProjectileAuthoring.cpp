/*
 * Bakes the parts projectiles share: a tag, damage data without a value, three state tags and the
 * authored speed.
 */
#include "game/authorings/ProjectileAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void ProjectileBaker::Bake(const ProjectileAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::ProjectileTag>(entity);
    AddComponent<Components::ProjectileDamageData>(entity);
    AddComponent<Components::DestroyTag>(entity);
    SetComponentEnabled<Components::DestroyTag>(entity, true);
    AddComponent<Components::PauseStateTag>(entity);
    // Pause and play are both left on in the template, so the pair does not tell a copy's state
    // until one of them is switched off.
    SetComponentEnabled<Components::PauseStateTag>(entity, true);
    AddComponent<Components::PlayStateTag>(entity);
    SetComponentEnabled<Components::PlayStateTag>(entity, true);
    AddComponent(entity, Components::MoveData{{}, authoring.MoveSpeed});
}

}  // namespace Velmora::Authorings
