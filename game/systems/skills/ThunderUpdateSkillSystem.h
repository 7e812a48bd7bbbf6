// ThunderUpdateSkillSystem: applies a pick of the thunder skill. At the next update after a
// hand-over the thunder skill entity is unlocked and takes the level's strike reach, strikes per
// volley, volley interval and damage (truncated). The running timer is kept. The controller leaves
// the record's Level at 0, so ThunderSkillData.Level stays 0 whatever the pick.
#pragma once

#include <cstdint>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"

namespace Velmora::Systems {

class ThunderUpdateSkillSystem final : public Ecs::SystemBase {
public:
    struct FourValueDataModel {
        float LevelValue1 = 0;    // strike reach
        int32_t LevelValue2 = 0;  // strikes per volley
        float TimeValue = 0;      // seconds between volleys
        float DamageValue = 0;
        int32_t Level = 0;
    };

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Keeps the record for the next update; a second call before it replaces the first.
    void SetData(const FourValueDataModel& model);
    // Drops a record not yet applied (see SkillHandOvers.h).
    void ClearData() { _isChanged = false; }

private:
    FourValueDataModel _model;
    bool _isChanged = false;
    Ecs::EntityQuery _skillQuery;
};

}  // namespace Velmora::Systems
