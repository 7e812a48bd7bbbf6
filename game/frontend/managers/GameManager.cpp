/*
 * Turns level changes into a halt of the fight and waits for the skill pick that ends it. Each
 * level goes through HandleOnLevelValueChanged, which queues it, drops it or raises it, depending
 * on _skillPickPending and on whether a skill can be offered. HandleOnSkillSelected clears the
 * flag, and OnUpdate then feeds a queued level through the same handler.
 */
#include "game/frontend/managers/GameManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/core/EventBus.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/PlayPauseGameEvent.h"
#include "game/frontend/skills/SkillManager.h"

namespace Velmora::Managers {

using namespace EventBuses;
using Enums::GameStateType;

namespace {

using LevelHandler = Abstracts::DataContainers::IXpDataContainer::LevelValueChangedHandler;
using SkillHandler = EventBinding<SkillSelectedEvent>::WithArgsHandler;

void RaisePlayPause(GameStateType state) {
    PlayPauseGameEvent event;
    event.GameState = state;
    EventBus<PlayPauseGameEvent>::Raise(event);
}

}  // namespace

void GameManager::OnCreate() {
    _instance = this;
    _xpDataContainer = Factories::XpDataResourceFactory(Helpers::ConstHelper::PlayerXpContainerPath).Create();
    // A missing container is logged and not fatal, which is why OnEnable and OnDisable test the
    // pointer before using it.
    if (!_xpDataContainer)
        Log::Error("GameManager on '{}': no experience container at '{}'; level-ups will not halt the fight", Owner().Name(),
                   Helpers::ConstHelper::PlayerXpContainerPath);
}

void GameManager::OnEnable() {
    if (_xpDataContainer) _xpDataContainer->AddOnLevelValueChanged(LevelHandler::From<&GameManager::HandleOnLevelValueChanged>(this));
    _skillEventBinding.Add(SkillHandler::From<&GameManager::HandleOnSkillSelected>(this));
    EventBus<SkillSelectedEvent>::Register(_skillEventBinding);
}

void GameManager::OnStart() { _gameStateType = GameStateType::Play; }

void GameManager::OnUpdate() {
    // At most one queued level is taken per frame. With 5 and 6 queued, 5 is raised first and sets
    // the pending flag again, so 6 stays queued until the pick for 5.
    if (_skillPickPending || _levelsAwaitingPick.empty()) return;
    const int32_t level = _levelsAwaitingPick.front();
    _levelsAwaitingPick.pop_front();
    // Going through the handler repeats the skill check, because the pick just made may have used
    // up the last offer.
    HandleOnLevelValueChanged(level);
}

void GameManager::OnDisable() {
    if (_xpDataContainer) _xpDataContainer->RemoveOnLevelValueChanged(LevelHandler::From<&GameManager::HandleOnLevelValueChanged>(this));
    _skillEventBinding.Remove(SkillHandler::From<&GameManager::HandleOnSkillSelected>(this));
    EventBus<SkillSelectedEvent>::Deregister(_skillEventBinding);
}

void GameManager::OnDestroy() {
    // An older manager destroyed after a newer one was created must leave the newer one's
    // registration alone.
    if (_instance.Get() == this) _instance = nullptr;
}

void GameManager::PlayGame() {
    // The skill panel is still open: the pick, not the pause panel, resumes the fight.
    if (_skillPickPending) return;
    _gameStateType = GameStateType::Play;
    RaisePlayPause(GameStateType::Play);
}

void GameManager::StopGame() {
    _gameStateType = GameStateType::Pause;
    RaisePlayPause(GameStateType::Pause);
}

bool GameManager::CanOfferSkills() const {
    // Looked up at each call, so no pointer to the skill manager is held that could go stale.
    const auto* skills = Runtime().FindObjectOfType<Skills::SkillManager>();
    return !skills || skills->HasSkillsToOffer();
}

void GameManager::HandleOnLevelValueChanged(int32_t level) {
    if (_skillPickPending) {
        _levelsAwaitingPick.push_back(level);
        return;
    }
    if (!CanOfferSkills()) {
        Log::Info("level {} reached with every skill at its last offer; the fight goes on", level);
        return;
    }
    RaiseLevelUp(level);
}

void GameManager::RaiseLevelUp(int32_t level) {
    // State and flag are set before the event goes out. A receiver that picks a skill during Raise
    // would otherwise have its cleared flag set again afterwards, and the fight would wait for a
    // second pick.
    _gameStateType = GameStateType::Pause;
    _skillPickPending = true;
    LevelUpEvent event;
    event.Level = level;
    event.GameState = GameStateType::Pause;
    EventBus<LevelUpEvent>::Raise(event);
}

void GameManager::HandleOnSkillSelected(SkillSelectedEvent skillSelectedEvent) {
    // The state comes from the event and is not assumed to be Play.
    _gameStateType = skillSelectedEvent.GameState;
    _skillPickPending = false;
}

}  // namespace Velmora::Managers
