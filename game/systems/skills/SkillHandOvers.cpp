/*
 * Drops the pending hand-overs of ten skill systems in one call, skipping those the world does not
 * have.
 */
#include "game/systems/skills/SkillHandOvers.h"

#include "game/systems/skills/DamageIncreaseSkillSystem.h"
#include "game/systems/skills/DefenderUpdateSkillSystem.h"
#include "game/systems/skills/DefendersXZMoveSystem.h"
#include "game/systems/skills/FireArrowUpdateSkillSystem.h"
#include "game/systems/skills/GuardianUpdateSkillSystem.h"
#include "game/systems/skills/HealthSkillSystem.h"
#include "game/systems/skills/MagnetUpdateSkillSystem.h"
#include "game/systems/skills/PoisonUpdateSkillSystem.h"
#include "game/systems/skills/ShieldUpdateSkillSystem.h"
#include "game/systems/skills/ThunderUpdateSkillSystem.h"

namespace Velmora::Systems {

namespace {

// The comma fold visits the systems in the order listed. A missing one yields null and takes the
// void() branch, which matches the type of the ClearData() call.
template <class... Systems>
void ClearEach(Ecs::World& world) {
    ((world.GetExistingSystem<Systems>() ? world.GetExistingSystem<Systems>()->ClearData() : void()), ...);
}

}  // namespace

void SkillHandOvers::Clear(Ecs::World& world) {
    // A skill system that keeps a record between updates must be named here, or its record
    // outlives the fight.
    ClearEach<MagnetUpdateSkillSystem, DamageIncreaseSkillSystem, HealthSkillSystem, DefenderUpdateSkillSystem,
              DefendersXZMoveSystem, GuardianUpdateSkillSystem, FireArrowUpdateSkillSystem, PoisonUpdateSkillSystem,
              ShieldUpdateSkillSystem, ThunderUpdateSkillSystem>(world);
}

}  // namespace Velmora::Systems
