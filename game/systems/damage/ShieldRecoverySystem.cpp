/*
 * Runs the recovery job over the unlocked shields directly, with no command buffer, so their
 * heights, timers and active flags are already changed when the update returns and later systems
 * see them in the same frame.
 */
#include "game/systems/damage/ShieldRecoverySystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

using namespace Components;

void ShieldRecoverySystem::OnCreate(Ecs::SystemState& state) {
    ShieldQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<SkillTag, ShieldSkillTag, UnlockedSkillTag,
                                                                      ShieldSkillData, SkillFollowData>());
    state.RequireForUpdate<ShieldSkillTag>();
    state.RequireForUpdate<TargetTag>();
}

void ShieldRecoverySystem::OnUpdate(Ecs::SystemState& state) {
    ShieldQuery.ForEach(ShieldRecoveryJob{state.Time().DeltaTime});
}

}  // namespace Velmora::Systems
