/*
 * Bakes a skill's damage area: a movable entity with damage data, skill damage data and the
 * player-side tag.
 */
#include "game/authorings/PlayerPhysicDamageSkillAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void PlayerPhysicDamageSkillBaker::Bake(const PlayerPhysicDamageSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::PhysicsDamageData>(entity);
    AddComponent<Components::PlayerPhysicsDamageTag>(entity);
    AddComponent<Components::PhysicsSkillDamageData>(entity);
    AddComponent<Components::DestroyTag>(entity);
    // Left on in the template, so a copy that is to stay needs this tag switched off.
    SetComponentEnabled<Components::DestroyTag>(entity, true);
}

}  // namespace Velmora::Authorings
