// MagnetUpdateSkillSystem: the magnet skill. A pick hands over the level's range, which at the next
// update with a player present replaces the player's pick-up range (PlayerCollectibleComponent):
// the latest pick wins, nothing adds up.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "game/systems/skills/OneValueDataModel.h"

namespace Velmora::Systems {

class MagnetUpdateSkillSystem final : public Ecs::SystemBase {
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
