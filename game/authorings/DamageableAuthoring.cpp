/*
 * Turns one designer number into the health and hit list of an entity.
 */
#include "game/authorings/DamageableAuthoring.h"

#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void DamageableBaker::Bake(const DamageableAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::DestroyTag>(entity);
    const float health = float(authoring.MaxHealth);
    // Both health values start equal: MaxHealth 100 is stored as 100.0 and 100.0.
    AddComponent(entity, Components::HealthData{{}, health, health});
    AddBuffer<Components::TakeDamageBuffer>(entity);
}

}  // namespace Velmora::Authorings
