// Carries the front end's play/pause decisions into the world: listens for play/pause, level-up
// and skill-pick events on the bus and writes the state of the last one into the GameStateData
// singleton, marked changed. Several events between two updates collapse into the last one.
#pragma once

#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "game/core/EventBinding.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/PlayPauseGameEvent.h"
#include "game/events/SkillSelectedEvent.h"

namespace Velmora::Systems {

class GameManagerCheckSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::InitializationSystemGroup;

    void OnCreate(Ecs::SystemState& state) override;
    void OnStartRunning(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;
    void OnStopRunning(Ecs::SystemState& state) override;

    // Stores the state as an event would.
    void SetValues(Enums::GameStateType gameStateType);

    void HandleOnLevelUpEvent(EventBuses::LevelUpEvent event);
    void HandleOnSkillSelectedEvent(EventBuses::SkillSelectedEvent event);
    void HandleOnPlayPauseGameEvent(EventBuses::PlayPauseGameEvent event);

private:
    EventBuses::EventBinding<EventBuses::LevelUpEvent> _levelUpEvent;
    EventBuses::EventBinding<EventBuses::SkillSelectedEvent> _skillSelectedEvent;
    EventBuses::EventBinding<EventBuses::PlayPauseGameEvent> _playPauseEvent;
    Enums::GameStateType _gameStateType = Enums::GameStateType::None;
    bool _isStateChanged = false;
    Ecs::EntityQuery _readQuery;
    Ecs::EntityQuery _writeQuery;
};

}  // namespace Velmora::Systems
