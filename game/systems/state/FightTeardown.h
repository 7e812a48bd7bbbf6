// The operations that end a fight, shared by the player removal on request and the work after the
// player's death: every attacker limb, enemy and collectable marked for removal, every unlocked
// skill locked again. Recorded in that order: limbs, skills, enemies, collectables. Templates are
// never touched, so the next fight can still copy them.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityManager.h"

namespace Velmora::Systems {

struct FightTeardown {
    static FightTeardown Build(Ecs::EntityManager& manager);

    void Record(Ecs::EntityCommandBuffer& ecb) const;

    Ecs::EntityQuery Limbs;
    Ecs::EntityQuery UnlockedSkills;
    Ecs::EntityQuery Enemies;
    Ecs::EntityQuery Collectables;
};

}  // namespace Velmora::Systems
