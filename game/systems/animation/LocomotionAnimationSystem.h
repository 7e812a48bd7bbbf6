// Plays the locomotion clip (id 0 of the model's clip list) on every entity in the moving state,
// blended by how fast its navigation agent moves: the agent's speed, clamped to 0..1, through a
// smoothstep, so standing is 0, a speed of 1 or more is 1 and 0.5 stays 0.5. Repeated every frame,
// also while paused, where the blend falls to 0 as the stopped agent's velocity does. An entity
// with both state tags on, or both off, is left with its last request.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationControl.h"
#include "engine/animation/AnimationPlayerSystem.h"
#include "engine/core/Math.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "engine/navigation/AgentBody.h"
#include "game/systems/damage/DestroySystem.h"

namespace Velmora::Systems {

struct LocomotionAnimationJob {
    void operator()(const Navigation::AgentBody& agentBody, Animation::AnimationControl& control,
                    Animation::AnimationControlState& controlState) const {
        const float3& v = agentBody.Velocity;
        const float t = std::clamp(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 0.0f, 1.0f);
        const float blend = t * t * (3.0f - 2.0f * t);
        Animation::RunAnimation(control, controlState, 0, blend, 1.2f, 0.0f, 0.1f);
    }
};

struct LocomotionAnimationSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateBefore = Ecs::Types<DestroySystem, Animation::AnimationPlayerSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery MovingQuery;
};

}  // namespace Velmora::Systems
