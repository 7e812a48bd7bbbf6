/*
 * Adds only the player-side tag; speed, damage data and state tags come from ProjectileBaker when
 * its authoring is present too.
 */
#include "game/authorings/PlayerProjectileAuthoring.h"

#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void PlayerProjectileBaker::Bake(const PlayerProjectileAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::PlayerProjectileTag>(entity);
}

}  // namespace Velmora::Authorings
