// DefenderUpdateSkillSystem: applies a pick of the defender skill. At the next update after a
// hand-over it unlocks the defender skill entity, starts an active period with the picked level's
// timings (active and cooldown lengths) and adds one guard from the skill's guard template, so
// there is one guard per pick. It runs before the guard movers, so a new guard takes its place in
// the frame it is made.
#pragma once

#include <cstdint>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/Types.h"
#include "game/systems/skills/DefenderSkillSystem.h"
#include "game/systems/skills/DefendersXZMoveSystem.h"
#include "game/systems/skills/DefendersYMoveSystem.h"

namespace Velmora::Systems {

class DefenderUpdateSkillSystem final : public Ecs::SystemBase {
public:
    using UpdateBefore = Ecs::Types<DefenderSkillSystem, DefendersXZMoveSystem, DefendersYMoveSystem>;

    // The picked level's timings, in seconds, and the level before the pick.
    struct DefenderValueDataModel {
        float LevelValue1 = 0;  // active period
        float LevelValue2 = 0;  // cooldown
        int32_t Level = 0;
    };

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Keeps the record for the next update; a second call before it replaces the first.
    void SetData(const DefenderValueDataModel& model);
    // Drops a record not yet applied (see SkillHandOvers.h).
    void ClearData() { _isChanged = false; }

private:
    DefenderValueDataModel _model;
    bool _isChanged = false;
    Ecs::EntityQuery _skillQuery;
};

}  // namespace Velmora::Systems
