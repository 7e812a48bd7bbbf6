/*
 * Drives each range limb's animation from one decision per limb per update: OnCreate builds the
 * query and the tag lookup, and OnUpdate walks the limbs and hands each to the attack or the idle
 * step.
 */
#include "game/systems/animation/PlayRangeAttackerLimbAnimationSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/systems/animation/AttackerLimbAnimationSteps.h"

namespace Velmora::Systems {

using namespace Components;

void PlayRangeAttackerLimbAnimationSystem::OnCreate(Ecs::SystemState& state) {
    // ActiveRangeAttackerLimbTag is not part of the query: with it there, a limb whose tag is off
    // would drop out and never be sent to Idle.
    RangeLimbQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<RangeAttackerLimbTag, CanRangeAttackerLimbData, AttackerLimbReferenceData>());
    ActiveRangeAttackerLimbLookup = Ecs::ComponentLookup<ActiveRangeAttackerLimbTag>(state.EntityManager());
}

void PlayRangeAttackerLimbAnimationSystem::OnUpdate(Ecs::SystemState& state) {
    ActiveRangeAttackerLimbLookup.Update(state.EntityManager());
    const auto& active = ActiveRangeAttackerLimbLookup;
    RangeLimbQuery.ForEach([&active](Ecs::Entity entity, CanRangeAttackerLimbData& canRangeAttackerLimbData,
                                     AttackerLimbReferenceData& referenceData) {
        // A range limb without the tag at all counts as inactive rather than failing the lookup.
        if (active.HasComponent(entity) && active.IsComponentEnabled(entity))
            AttackerLimbAnimationSteps::Attack(referenceData, canRangeAttackerLimbData);
        else AttackerLimbAnimationSteps::Idle(referenceData);
    });
}

}  // namespace Velmora::Systems
