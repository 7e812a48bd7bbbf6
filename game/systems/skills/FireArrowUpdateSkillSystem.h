// FireArrowUpdateSkillSystem: applies a pick of the fire-arrow skill. At the next update after a
// hand-over the fire-arrow skill entity is unlocked and shown (follow height 1) and takes the
// level's arrows per volley, volley interval and damage (truncated). The running volley timer is
// kept: the next volley comes when it reaches the new interval.
#pragma once

#include <cstdint>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"

namespace Velmora::Systems {

class FireArrowUpdateSkillSystem final : public Ecs::SystemBase {
public:
    struct FireArrowValueDataModel {
        int32_t LevelValue1 = 0;  // arrows per volley
        float TimeValue = 0;      // seconds between volleys
        float DamageValue = 0;
        int32_t Level = 0;
    };

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Keeps the record for the next update; a second call before it replaces the first.
    void SetData(const FireArrowValueDataModel& model);
    // Drops a record not yet applied (see SkillHandOvers.h).
    void ClearData() { _isChanged = false; }

private:
    FireArrowValueDataModel _model;
    bool _isChanged = false;
    Ecs::EntityQuery _skillQuery;
};

}  // namespace Velmora::Systems
