// DamageIncreaseSkillSystem: the damage skill. A pick hands over the level's bonus, which the next
// update with a player present adds (truncated to an integer) to both damage bounds of every
// attacker limb then in the world. Picks add up; limbs made later keep their own damage.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "game/systems/skills/OneValueDataModel.h"

namespace Velmora::Systems {

class DamageIncreaseSkillSystem final : public Ecs::SystemBase {
public:
    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Keeps the record for the next update; a second call before it replaces the first.
    void SetData(const OneValueDataModel& model);
    // Drops a record not yet applied (see SkillHandOvers.h).
    void ClearData() { _isChanged = false; }

private:
    OneValueDataModel _model;
    bool _isChanged = false;
    Ecs::EntityQuery _limbQuery;
};

}  // namespace Velmora::Systems
