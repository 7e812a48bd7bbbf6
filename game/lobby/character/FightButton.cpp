/*
 * Keeps a running count of attached limbs from the character slots' static events and uses it to
 * decide what a click does. The subscriptions last from OnEnable to OnDisable, so the count moves
 * only in between. A click either ends in a warning or goes all the way to loading the scene.
 */
#include "game/lobby/character/FightButton.h"

#include "engine/core/Log.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/frontend/hud/WarningPanelController.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/lobby/slots/CharacterSlotController.h"

namespace Velmora::Lobby {

namespace {

using ClickHandler = Core::Event<>::Handler;
using SlotHandler = Core::Event<Slots::CharacterSlotController&>::Handler;

}  // namespace

void FightButton::OnCreate() {
    // Runs ahead of OnEnable's subscription, which needs the handle filled to find the button.
    if (_button.IsEmpty()) _button = Owner().GetComponent<Ui::Button>();
}

void FightButton::OnEnable() {
    Slots::CharacterSlotController::DroppedItem.Add(SlotHandler::From<&FightButton::HandleOnDroppedItem>(this));
    Slots::CharacterSlotController::UnDroppedItem.Add(SlotHandler::From<&FightButton::HandleOnUnDroppedItem>(this));
    if (Ui::Button* button = _button.Get()) button->OnClick.Add(ClickHandler::From<&FightButton::HandleOnClick>(this));
}

// Each Remove names the same method and object as its Add. The slot events are static and outlive
// this component, so a handler left behind would be called on a dead object.
void FightButton::OnDisable() {
    Slots::CharacterSlotController::DroppedItem.Remove(SlotHandler::From<&FightButton::HandleOnDroppedItem>(this));
    Slots::CharacterSlotController::UnDroppedItem.Remove(SlotHandler::From<&FightButton::HandleOnUnDroppedItem>(this));
    if (Ui::Button* button = _button.Get()) button->OnClick.Remove(ClickHandler::From<&FightButton::HandleOnClick>(this));
}

void FightButton::HandleOnClick() {
    // The count is a plain tally of put-ons minus take-offs, hence the test for zero or less.
    if (_attachedLimbCount <= 0) {
        if (Hud::WarningPanelController* warning = Hud::WarningPanelController::Instance()) warning->SetMessage(NoLimbMessage);
        else Log::Info("{} (no warning panel to show it)", NoLimbMessage);
        return;
    }
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::UIStartGame);
    // Switched off before listeners and the load run, so a second tap cannot start another load.
    if (Ui::Button* button = _button.Get()) button->SetInteractable(false);
    FightButtonClicked.Invoke();
    Runtime().LoadSceneAsync(_sceneName);
}

void CheckFightButton(const FightButton& button) {
    if (button._sceneName.empty()) throw Scenes::FieldError::At("_sceneName", "names no scene to load");
}

}  // namespace Velmora::Lobby
