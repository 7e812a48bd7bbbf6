/*
 * Gathers what a fight leaves behind through four queries and records its removal or locking into
 * the caller's buffer.
 */
#include "game/systems/state/FightTeardown.h"

#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Systems {

using namespace Components;

// The values fill the struct by position, and the four members share one type, so a changed order
// would still compile but mark the wrong entities.
FightTeardown FightTeardown::Build(Ecs::EntityManager& manager) {
    return FightTeardown{
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>()),
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<SkillTag, UnlockedSkillTag>()),
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>()),
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<CollectableTag>()),
    };
}

// Nothing changes until the caller plays the buffer back. The queries are read at this call, so
// entities made later are not included.
void FightTeardown::Record(Ecs::EntityCommandBuffer& ecb) const {
    for (Ecs::Entity limb : Limbs.ToEntityArray()) ecb.SetComponentEnabled<DestroyTag>(limb, true);
    for (Ecs::Entity skill : UnlockedSkills.ToEntityArray()) ecb.SetComponentEnabled<UnlockedSkillTag>(skill, false);
    for (Ecs::Entity enemy : Enemies.ToEntityArray()) ecb.SetComponentEnabled<DestroyTag>(enemy, true);
    for (Ecs::Entity collectable : Collectables.ToEntityArray()) ecb.SetComponentEnabled<DestroyTag>(collectable, true);
}

}  // namespace Velmora::Systems
