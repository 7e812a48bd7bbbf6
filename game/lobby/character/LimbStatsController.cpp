/*
 * Keeps three running sums in step with the limbs put on and taken off, and pushes them to the
 * sliders after each change. Both event handlers go through Add, with a sign of 1 or -1, and then
 * ShowSums.
 */
#include "game/lobby/character/LimbStatsController.h"

#include "game/frontend/LimbStatsData.h"
#include "game/lobby/slots/CharacterSlotController.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Lobby {

namespace {

using SlotHandler = Core::Event<Slots::CharacterSlotController&>::Handler;

// Clamps only what is drawn; the stored sum keeps its true value, so later additions still come
// out right. A sum of -0.001 left by float rounding shows as 0.
void Show(const Scenes::Handle<Ui::Slider>& slider, float sum) {
    if (Ui::Slider* bar = slider.Get()) bar->SetValue(sum > 0.0f ? sum : 0.0f);
}

}  // namespace

void LimbStatsController::OnEnable() {
    Slots::CharacterSlotController::DroppedItem.Add(SlotHandler::From<&LimbStatsController::HandleOnDroppedItem>(this));
    Slots::CharacterSlotController::UnDroppedItem.Add(SlotHandler::From<&LimbStatsController::HandleOnUnDroppedItem>(this));
}

void LimbStatsController::OnDisable() {
    Slots::CharacterSlotController::DroppedItem.Remove(SlotHandler::From<&LimbStatsController::HandleOnDroppedItem>(this));
    Slots::CharacterSlotController::UnDroppedItem.Remove(SlotHandler::From<&LimbStatsController::HandleOnUnDroppedItem>(this));
}

void LimbStatsController::HandleOnDroppedItem(Slots::CharacterSlotController& slot) {
    ++_attachedLimbCount;
    Add(slot, 1.0f);
    ShowSums();
}

void LimbStatsController::HandleOnUnDroppedItem(Slots::CharacterSlotController& slot) {
    --_attachedLimbCount;
    Add(slot, -1.0f);
    ShowSums();
}

// Reads the item through the slot, so on a take-off the slot must still report that item, or
// nothing is subtracted. An item without stats changes no sum, though the handlers have already
// counted it.
void LimbStatsController::Add(const Slots::CharacterSlotController& slot, float sign) {
    const Slots::ItemController* item = slot.CurrentItem();
    const DataContainers::LimbStatsData* stats = item ? item->GetStatsData() : nullptr;
    if (!stats) return;
    _healthValue += sign * float(stats->Health());
    _damageValue += sign * float(stats->Damage());
    _speedValue += sign * stats->MoveSpeed();
}

void LimbStatsController::ShowSums() {
    Show(healthSlider, _healthValue);
    Show(damageSlider, _damageValue);
    Show(speedSlider, _speedValue);
}

}  // namespace Velmora::Lobby
