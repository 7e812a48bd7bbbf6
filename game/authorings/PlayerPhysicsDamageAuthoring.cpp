/*
 * Bakes a damage area with the components PlayerPhysicDamageSkillBaker gives, less
 * PhysicsSkillDamageData.
 */
#include "game/authorings/PlayerPhysicsDamageAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void PlayerPhysicsDamageBaker::Bake(const PlayerPhysicsDamageAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::PhysicsDamageData>(entity);
    AddComponent<Components::PlayerPhysicsDamageTag>(entity);
    AddComponent<Components::DestroyTag>(entity);
    // A copy takes over the enabled tag, so it has to be switched off on any copy that should
    // last.
    SetComponentEnabled<Components::DestroyTag>(entity, true);
}

}  // namespace Velmora::Authorings
