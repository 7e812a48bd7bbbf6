/*
 * Keeps a query of moving entities that are not attacking and runs the blend job over it each
 * update, finishing before it returns.
 */
#include "game/systems/animation/LocomotionAnimationSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

using namespace Components;

void LocomotionAnimationSystem::OnCreate(Ecs::SystemState& state) {
    // Requiring AttackStateTag to be off keeps this query disjoint from the attack system's, so an
    // entity matches at most one of them at a time.
    MovingQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<MoveStateTag, Navigation::AgentBody, Animation::AnimationControl,
                                                    Animation::AnimationControlState>()
                                           .WithDisabled<AttackStateTag>());
}

void LocomotionAnimationSystem::OnUpdate(Ecs::SystemState& state) {
    state.Dependency = MovingQuery.ScheduleParallel(LocomotionAnimationJob{});
    state.Dependency.Complete();
}

}  // namespace Velmora::Systems
