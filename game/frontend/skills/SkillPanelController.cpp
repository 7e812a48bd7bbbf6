/*
 * Drives the skill panel's fader from two events, opening on a level-up and closing on a
 * selection. Both bindings use handlers without arguments, so the contents of the events play no
 * part. OnEnable and OnDisable mirror each other line by line; a handler added in one has to be
 * removed in the other, or it would pile up with each enabling.
 */
#include "game/frontend/skills/SkillPanelController.h"

#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"

namespace Velmora::Skills {

using namespace EventBuses;

namespace {

using LevelUpHandler = EventBinding<LevelUpEvent>::WithoutArgsHandler;
using SelectedHandler = EventBinding<SkillSelectedEvent>::WithoutArgsHandler;

}  // namespace

void SkillPanelController::OnCreate() {
    if (_canvasGroupOpenCloseHandler.IsEmpty()) _canvasGroupOpenCloseHandler = Owner().GetComponent<Frontend::CanvasGroupOpenCloseHandler>();
}

void SkillPanelController::OnEnable() {
    _levelUpEvent.Add(LevelUpHandler::From<&SkillPanelController::OpenCanvas>(this));
    _skillSelectedEvent.Add(SelectedHandler::From<&SkillPanelController::CloseCanvas>(this));
    EventBus<LevelUpEvent>::Register(_levelUpEvent);
    EventBus<SkillSelectedEvent>::Register(_skillSelectedEvent);
}

void SkillPanelController::OnDisable() {
    _levelUpEvent.Remove(LevelUpHandler::From<&SkillPanelController::OpenCanvas>(this));
    _skillSelectedEvent.Remove(SelectedHandler::From<&SkillPanelController::CloseCanvas>(this));
    EventBus<LevelUpEvent>::Deregister(_levelUpEvent);
    EventBus<SkillSelectedEvent>::Deregister(_skillSelectedEvent);
}

// The handle is resolved on each event, here and in CloseCanvas, so a panel without a fader
// ignores the event instead of calling through null.
void SkillPanelController::OpenCanvas() {
    if (auto* fader = _canvasGroupOpenCloseHandler.Get()) fader->OpenCanvas();
}

void SkillPanelController::CloseCanvas() {
    if (auto* fader = _canvasGroupOpenCloseHandler.Get()) fader->CloseCanvas();
}

}  // namespace Velmora::Skills
