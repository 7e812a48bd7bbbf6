// GuardianUpdateSkillSystem: applies a pick of the guardian skill. Each level may bring its own
// figure, so a pick does not change the guardian in place: at the next update with a player
// present every guardian goes and a new one is made from the spawner's template of the level before
// the pick (GuardianSpawnerBuffer, one element per level), in play, unlocked, at follow height 0,
// with that level's damage, strike interval (its timer at 0) and range. There is never more than
// one guardian. It runs before the follow system, so the new guardian is put by the player in the
// frame it is made.
//
// Designer data that lacks a template for the level uses the last template, with an error logged
// for that pick. Without exactly one spawner holding at least one template the pick waits, and the
// problem is logged once, when it begins.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/Types.h"
#include "game/systems/skills/FollowSkillSystem.h"
#include "game/systems/skills/SkillDataReport.h"
#include "game/systems/skills/ThreeValueDataModel.h"

namespace Velmora::Systems {

class GuardianUpdateSkillSystem final : public Ecs::SystemBase {
public:
    using UpdateBefore = Ecs::Types<FollowSkillSystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Keeps the record for the next update; a second call before it replaces the first.
    void SetData(const ThreeValueDataModel& model);
    // Drops a record not yet applied (see SkillHandOvers.h).
    void ClearData() {
        _isChanged = false;
        _missingSpawner = {};
    }

private:
    ThreeValueDataModel _model;
    bool _isChanged = false;
    Ecs::EntityQuery _guardianQuery;
    Ecs::EntityQuery _spawnerQuery;
    SkillDataReport _missingSpawner;
};

}  // namespace Velmora::Systems
