// EnemyMoveSystem: points the walking enemies at the target and halts them while the fight is
// paused. The crowd steering does the walking; this only sets destinations and stops agents, and
// records each walking enemy's position for the work done after its death.
//
// A destination is rewritten only once the target has moved 0.1 or more from it. Because that
// write is also what lets a stopped agent walk again, enemies halted by a pause stay halted after
// the resume until the target has moved that far: a player standing still is not chased again at
// once. Attacking enemies are left alone here (their state changer stops them), and so is any enemy
// without MoveTag.
//
// It runs before the crowd steering, so agents steer towards this frame's target, and needs both
// the game state and the target entity to exist.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/CrowdSteeringSystem.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

// Over paused walking enemies. An agent already stopped is not written again.
struct StopEnemyJob {
    void operator()(Navigation::AgentBody& agent) const {
        if (!agent.IsStopped) agent.Stop();
    }
};

// Over playing walking enemies.
struct EnemyMoveJob {
    float3 Target{0.0f};

    void operator()(const Ecs::LocalTransform& transform, Navigation::AgentBody& agent,
                    Components::AfterDyingCleanupData& cleanup) const {
        cleanup.LastPosition = transform.Position;
        if (glm::length(Target - agent.Destination) >= 0.1f) agent.SetDestination(Target);
    }
};

struct EnemyMoveSystem : Ecs::ISystem {
    using UpdateBefore = Ecs::Types<Navigation::CrowdSteeringSystem, Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery TargetQuery;
    Ecs::EntityQuery PausedQuery;
    Ecs::EntityQuery WalkingQuery;
    Ecs::ComponentLookup<Ecs::LocalTransform> TransformLookup;
};

}  // namespace Velmora::Systems
