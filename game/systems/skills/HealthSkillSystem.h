// HealthSkillSystem: the health skill. A pick hands over the level's bonus; the next update with a
// player present raises the player's maximum health by it and heals by it, the heal capped by the
// new maximum's size rather than topping up to it. Picks add up.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "game/systems/skills/OneValueDataModel.h"

namespace Velmora::Systems {

class HealthSkillSystem final : public Ecs::SystemBase {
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
    Ecs::EntityQuery _playerQuery;
};

}  // namespace Velmora::Systems
