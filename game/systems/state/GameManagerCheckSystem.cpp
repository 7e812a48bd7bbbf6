/*
 * Keeps the latest requested game state in a member and copies it to the GameStateData singleton
 * at an update. Event handlers and direct callers meet in SetValues, which stores the state and
 * raises a flag; OnUpdate lowers the flag once the request is dealt with. The bus subscriptions
 * last from OnStartRunning to OnStopRunning.
 */
#include "game/systems/state/GameManagerCheckSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/GameStateComponents.h"
#include "game/core/EventBus.h"

namespace Velmora::Systems {

using namespace EventBuses;
using Components::GameStateData;

namespace {

using LevelUpHandler = EventBinding<LevelUpEvent>::WithArgsHandler;
using SkillSelectedHandler = EventBinding<SkillSelectedEvent>::WithArgsHandler;
using PlayPauseHandler = EventBinding<PlayPauseGameEvent>::WithArgsHandler;

}  // namespace

void GameManagerCheckSystem::OnCreate(Ecs::SystemState& state) {
    _readQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<GameStateData>());
    _writeQuery = _readQuery;
}

// Each binding gets its handler first and is then registered on the bus, so it can already act
// when the first event arrives.
void GameManagerCheckSystem::OnStartRunning(Ecs::SystemState&) {
    _levelUpEvent.Add(LevelUpHandler::From<&GameManagerCheckSystem::HandleOnLevelUpEvent>(this));
    _skillSelectedEvent.Add(SkillSelectedHandler::From<&GameManagerCheckSystem::HandleOnSkillSelectedEvent>(this));
    _playPauseEvent.Add(PlayPauseHandler::From<&GameManagerCheckSystem::HandleOnPlayPauseGameEvent>(this));
    EventBus<LevelUpEvent>::Register(_levelUpEvent);
    EventBus<SkillSelectedEvent>::Register(_skillSelectedEvent);
    EventBus<PlayPauseGameEvent>::Register(_playPauseEvent);
}

// Mirrors OnStartRunning with the same method and object pairs. The handlers hold this system's
// pointer, and the bindings outlive a stop, so a handler left in would be added a second time at
// the next start.
void GameManagerCheckSystem::OnStopRunning(Ecs::SystemState&) {
    _levelUpEvent.Remove(LevelUpHandler::From<&GameManagerCheckSystem::HandleOnLevelUpEvent>(this));
    _skillSelectedEvent.Remove(SkillSelectedHandler::From<&GameManagerCheckSystem::HandleOnSkillSelectedEvent>(this));
    _playPauseEvent.Remove(PlayPauseHandler::From<&GameManagerCheckSystem::HandleOnPlayPauseGameEvent>(this));
    EventBus<LevelUpEvent>::Deregister(_levelUpEvent);
    EventBus<SkillSelectedEvent>::Deregister(_skillSelectedEvent);
    EventBus<PlayPauseGameEvent>::Deregister(_playPauseEvent);
}

void GameManagerCheckSystem::OnUpdate(Ecs::SystemState&) {
    if (!_isStateChanged) return;
    // Without the singleton (the lobby, or before the fight is baked) keep the change for later.
    if (_readQuery.CalculateEntityCount() != 1) return;
    // A request for the state already held writes nothing and leaves the changed mark alone, yet
    // it still counts as delivered.
    if (_readQuery.GetSingleton<GameStateData>().GameStateType != _gameStateType)
        _writeQuery.SetSingleton(GameStateData{{}, _gameStateType, true});
    _isStateChanged = false;
}

// Overwrites a request not yet delivered: a pause followed by play before the next update delivers
// play, and writes nothing if the singleton already says play.
void GameManagerCheckSystem::SetValues(Enums::GameStateType gameStateType) {
    _gameStateType = gameStateType;
    _isStateChanged = true;
}

void GameManagerCheckSystem::HandleOnLevelUpEvent(LevelUpEvent event) { SetValues(event.GameState); }
void GameManagerCheckSystem::HandleOnSkillSelectedEvent(SkillSelectedEvent event) { SetValues(event.GameState); }
void GameManagerCheckSystem::HandleOnPlayPauseGameEvent(PlayPauseGameEvent event) { SetValues(event.GameState); }

}  // namespace Velmora::Systems
