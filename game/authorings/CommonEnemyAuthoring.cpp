/*
 * Bakes an enemy's object into an entity carrying the tag that sets common enemies apart; no
 * settings are read.
 */
#include "game/authorings/CommonEnemyAuthoring.h"

#include "game/components/EnemyComponents.h"

namespace Velmora::Authorings {

void CommonEnemyBaker::Bake(const CommonEnemyAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::CommonEnemyTag>(entity);
}

}  // namespace Velmora::Authorings
