// DefenderSkillSystem: the defender skill's cycle. While the skill is unlocked and in play, the
// guards are out (height 1) for MaxLifeTime seconds, then down at -100 for MaxActiveAgainTime
// seconds, and so on. The height written is that of the phase the update began in, so it follows a
// switch one update later. A paused skill's timers stand still.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

struct DefenderSkillSystem : Ecs::ISystem {
    static constexpr float ActiveHeight = 1.0f;
    static constexpr float HiddenHeight = -100.0f;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery SkillQuery;
};

}  // namespace Velmora::Systems
