/*
 * Keeps one pending range and writes it over the player's pick-up range in a single update, with a
 * flag marking whether a range is pending.
 */
#include "game/systems/skills/MagnetUpdateSkillSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void MagnetUpdateSkillSystem::OnCreate(Ecs::SystemState& state) {
    _playerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, PlayerCollectibleComponent>());
    state.RequireForUpdate<PlayerTag>();
}

void MagnetUpdateSkillSystem::SetData(const OneValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void MagnetUpdateSkillSystem::OnUpdate(Ecs::SystemState&) {
    if (!_isChanged) return;
    const float range = _model.LevelValue;
    _playerQuery.ForEach([range](PlayerCollectibleComponent& collectible) { collectible.CollectibleRange = range; });
    // Later updates now leave the range alone until the next SetData; a 5 picked after a 3 gives
    // 5, not 8.
    _isChanged = false;
}

}  // namespace Velmora::Systems
