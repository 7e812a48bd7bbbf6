/*
 * Walks the limbs that carry a trigger flag and picks the attack or the idle step for each,
 * directly in the update rather than in a scheduled job.
 */
#include "game/systems/animation/PlayMeleeAttackerLimbAnimationTriggerSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/systems/animation/AttackerLimbAnimationSteps.h"

namespace Velmora::Systems {

using namespace Components;

void PlayMeleeAttackerLimbAnimationTriggerSystem::OnCreate(Ecs::SystemState& state) {
    MeleeLimbQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<OnTriggerData, CanRangeAttackerLimbData, AttackerLimbReferenceData>());
    state.RequireForUpdate<OnTriggerData>();
}

void PlayMeleeAttackerLimbAnimationTriggerSystem::OnUpdate(Ecs::SystemState&) {
    MeleeLimbQuery.ForEach([](const OnTriggerData& onTriggerData, CanRangeAttackerLimbData& canRangeAttackerLimbData,
                              AttackerLimbReferenceData& referenceData) {
        // A CanAttack of true is copied once: the attack step then resets the model, so the next
        // attacking frame copies false unless the controller reports again. The idle step leaves
        // CanRangeAttackerLimbData untouched.
        if (onTriggerData.IsTrigger) AttackerLimbAnimationSteps::Attack(referenceData, canRangeAttackerLimbData);
        else AttackerLimbAnimationSteps::Idle(referenceData);
    });
}

}  // namespace Velmora::Systems
