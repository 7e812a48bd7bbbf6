/*
 * Reacts to the player's death in two steps: the summary is filled in at once, then a task waits
 * and shows the panel. The event binding is joined to the bus only between enabling and disabling.
 */
#include "game/frontend/hud/GameOverController.h"

#include "engine/scene/TaskWait.h"
#include "game/core/EventBus.h"

namespace Velmora::Hud {

using namespace EventBuses;

namespace {

using DyingHandler = EventBinding<PlayerDyingEvent>::WithoutArgsHandler;

}  // namespace

void GameOverController::OnCreate() {
    if (Scenes::SceneObject* panel = _gameOverPanel.Get()) panel->SetActive(false);
}

void GameOverController::OnEnable() {
    _playerDyingBinding.Add(DyingHandler::From<&GameOverController::HandleOnPlayerDying>(this));
    EventBus<PlayerDyingEvent>::Register(_playerDyingBinding);
}

void GameOverController::OnDisable() {
    _playerDyingBinding.Remove(DyingHandler::From<&GameOverController::HandleOnPlayerDying>(this));
    EventBus<PlayerDyingEvent>::Deregister(_playerDyingBinding);
}

void GameOverController::HandleOnPlayerDying() {
    // Filled in before the wait, so the gold shown is the amount at death; a pick-up banked during
    // the delay does not change it.
    if (GameOverInformationController* information = informationController.Get()) {
        information->SetHavingSkillOnUI();
        information->SetGameOverPanelGoldAmount();
    }
    StartTask(ShowPanelLater());
}

Scenes::Task<> GameOverController::ShowPanelLater() {
    co_await Scenes::Delay(ShowDelay);
    // The handle is resolved after the wait, as the panel may have gone meanwhile.
    if (Scenes::SceneObject* panel = _gameOverPanel.Get()) panel->SetActive(true);
}

}  // namespace Velmora::Hud
