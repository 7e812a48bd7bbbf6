// DefenderSkillSystem: the defender skill's cycle. While the skill is unlocked and in play, the
// guards are out (height 1) for MaxLifeTime seconds, then down at -100 for MaxActiveAgainTime
// seconds, and so on. The height written is that of the phase the update began in, so it follows a
// switch one update later. A paused skill's timers stand still. The guards take the height in the
// same frame: the height mover follows.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/Types.h"
#include "game/systems/skills/DefendersYMoveSystem.h"

namespace Velmora::Systems {

struct DefenderSkillSystem : Ecs::ISystem {
    using UpdateBefore = Ecs::Types<DefendersYMoveSystem>;

    static constexpr float ActiveHeight = 1.0f;
    static constexpr float HiddenHeight = -100.0f;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery SkillQuery;
};

}  // namespace Velmora::Systems
