/*
 * Passes a selection in one of its slots on as a single event, after locking the whole panel. The
 * handler runs from inside the slot's own click handling, before that slot applies its skill.
 */
#include "game/frontend/skills/SkillSlotManager.h"

#include "game/core/EventBus.h"
#include "game/events/SkillSelectedEvent.h"

namespace Velmora::Skills {

namespace {

using SelectedHandler = Core::Event<SkillSlotController&>::Handler;

}  // namespace

void SkillSlotManager::OnEnable() {
    _subscribed.clear();
    for (const auto& slot : _slots)
        if (SkillSlotController* controller = slot.Get()) {
            controller->OnSkillSelected.Add(SelectedHandler::From<&SkillSlotManager::HandleOnSkillSelected>(this));
            // Only slots that resolved are recorded, and as handles, so OnDisable passes over one
            // that no longer resolves.
            _subscribed.push_back(slot);
        }
}

void SkillSlotManager::OnDisable() {
    for (const auto& slot : _subscribed)
        if (SkillSlotController* controller = slot.Get())
            controller->OnSkillSelected.Remove(SelectedHandler::From<&SkillSlotManager::HandleOnSkillSelected>(this));
    _subscribed.clear();
}

void SkillSlotManager::HandleOnSkillSelected(SkillSlotController&) {
    // Covers the tapped slot as well as the others. Only the buttons are locked; the slots keep
    // their skill and texts, which the tapped one still needs to apply its pick.
    for (const auto& slot : _slots)
        if (SkillSlotController* controller = slot.Get())
            if (Ui::Button* button = controller->_button.Get()) button->SetInteractable(false);
    EventBuses::SkillSelectedEvent event;
    event.GameState = Enums::GameStateType::Play;
    EventBuses::EventBus<EventBuses::SkillSelectedEvent>::Raise(event);
}

}  // namespace Velmora::Skills
