/*
 * Gives an enemy's root entity its tags and the offset for its hit effects.
 */
#include "game/authorings/EnemyAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"

namespace Velmora::Authorings {

void EnemyBaker::Bake(const EnemyAuthoring& authoring) {
    using namespace Components;
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<EnemyTag>(entity);
    // The enemy spawner refuses a template without this tag, because spawning switches it off on
    // every copy.
    AddComponent<InRangeTag>(entity);
    AddComponent<PauseStateTag>(entity);
    AddComponent<PlayStateTag>(entity);
    AddComponent<MoveTag>(entity);
    AddComponent(entity, EnemyOffsetData{{}, authoring.Offset});
}

}  // namespace Velmora::Authorings
