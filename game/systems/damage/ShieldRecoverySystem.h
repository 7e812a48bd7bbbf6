// Shows, hides and restores the shield. A raised shield is held at height 1 over the target; a
// broken one is held out of sight (-100) and counts the frame time, and comes back up once that
// time is strictly past MaxLifeTime. The time is reset only when the shield breaks, not when it
// comes back. Runs after the melee damage, so a shield broken in a frame is hidden in that frame
// and that frame's time already counts; it does not look at the game state. A locked shield is
// left alone. Needs a shield entity and a target, like the melee damage.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Types.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/EnemyMeleeDamageSystem.h"

namespace Velmora::Systems {

struct ShieldRecoveryJob {
    float DeltaTime = 0.0f;

    void operator()(Components::ShieldSkillData& shield, Components::SkillFollowData& follow) const {
        if (shield.IsActive) {
            follow.YPosition = 1.0f;
            return;
        }
        follow.YPosition = -100.0f;
        shield.CurrentLifeTime += DeltaTime;
        if (shield.CurrentLifeTime > shield.MaxLifeTime) shield.IsActive = true;
    }
};

struct ShieldRecoverySystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<EnemyMeleeDamageSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery ShieldQuery;
};

}  // namespace Velmora::Systems
