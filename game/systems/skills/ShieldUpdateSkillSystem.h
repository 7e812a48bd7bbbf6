// ShieldUpdateSkillSystem: applies a pick of the shield skill. At the next update after a hand-over
// the shield skill entity is unlocked, shown (follow height 1) and re-armed: up, one hit to absorb,
// none absorbed yet, its recovery time the level's and its timer restarted.
#pragma once

#include <cstdint>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"

namespace Velmora::Systems {

class ShieldUpdateSkillSystem final : public Ecs::SystemBase {
public:
    struct ShieldValueDataModel {
        float TimeValue = 0;  // recovery time, seconds
        int32_t Level = 0;
    };

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Keeps the record for the next update; a second call before it replaces the first.
    void SetData(const ShieldValueDataModel& model);
    // Drops a record not yet applied (see SkillHandOvers.h).
    void ClearData() { _isChanged = false; }

private:
    ShieldValueDataModel _model;
    bool _isChanged = false;
    Ecs::EntityQuery _skillQuery;
};

}  // namespace Velmora::Systems
