// PoisonUpdateSkillSystem: applies a pick of the poison skill. At the next update after a hand-over
// the poison skill entity is unlocked and takes the level's damage (truncated), cloud interval,
// cloud scale and cloud duration; its clouds are copies of the template that the world's single
// PhysicsDataHolderData names, and they keep hurting while they last. The running timer is kept.
//
// Without exactly one PhysicsDataHolderData the pick waits, and the problem is logged once, when
// it begins.
#pragma once

#include <cstdint>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "game/systems/skills/SkillDataReport.h"

namespace Velmora::Systems {

class PoisonUpdateSkillSystem final : public Ecs::SystemBase {
public:
    struct ThreeForPoisonValueDataModel {
        float LevelValue1 = 0;        // cloud scale
        float PoisonTriggerTime = 0;  // seconds between clouds
        float PoisonDuration = 0;     // seconds a cloud lasts
        float DamageValue = 0;
        int32_t Level = 0;
    };

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Keeps the record for the next update; a second call before it replaces the first.
    void SetData(const ThreeForPoisonValueDataModel& model);
    // Drops a record not yet applied (see SkillHandOvers.h).
    void ClearData() {
        _isChanged = false;
        _missingHolder = {};
    }

private:
    ThreeForPoisonValueDataModel _model;
    bool _isChanged = false;
    Ecs::EntityQuery _holderQuery;
    Ecs::EntityQuery _skillQuery;
    SkillDataReport _missingHolder;
};

}  // namespace Velmora::Systems
