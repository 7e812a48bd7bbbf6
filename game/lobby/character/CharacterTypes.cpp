/*
 * Describes the lobby's character components to the type registry, pairing field names with member
 * pointers. Some entries end with a check that throws when a required field is missing; the others
 * work with whatever is filled in. The work runs once per process, after the inventory types have
 * been registered.
 */
#include "game/lobby/character/CharacterTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "game/lobby/character/CharacterSlotAreaDesigner.h"
#include "game/lobby/character/FightButton.h"
#include "game/lobby/character/LimbStatsController.h"
#include "game/lobby/character/PlayerRotating.h"
#include "game/lobby/character/SlotInformation.h"
#include "game/lobby/inventory/InventoryTypes.h"

namespace Velmora::Lobby {

void RegisterCharacterTypes() {
    static std::once_flag once;
    // A caller arriving during the first run waits for it to finish. If a registration throws, the
    // flag stays unset and the next call runs the whole block again.
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        Inventory::RegisterInventoryTypes();
        // The check asks only for a scene name, because OnCreate can fill in an empty _button.
        TypeRegistry::Component<FightButton>("FightButton")
            .Field("_sceneName", &FightButton::_sceneName)
            .Field("_button", &FightButton::_button)
            .Check(CheckFightButton);
        TypeRegistry::Component<PlayerRotating>("PlayerRotating")
            .Field("player", &PlayerRotating::player)
            .Field("rotationSpeed", &PlayerRotating::rotationSpeed)
            .Field("resetButton", &PlayerRotating::resetButton)
            .Check(CheckPlayerRotating);
        // Needs no check: an empty list arranges nothing, and empty handles are skipped.
        TypeRegistry::Component<CharacterSlotAreaDesigner>("CharacterSlotAreaDesigner")
            .Field("slotRectTransforms", &CharacterSlotAreaDesigner::slotRectTransforms)
            .Field("radius", &CharacterSlotAreaDesigner::radius);
        TypeRegistry::Component<SlotInformation>("SlotInformation")
            .Field("dontDestroyOnLoad", &SlotInformation::dontDestroyOnLoad)
            .Field("panelRect", &SlotInformation::panelRect)
            .Field("healthText", &SlotInformation::healthText)
            .Field("damageText", &SlotInformation::damageText)
            .Field("speedText", &SlotInformation::speedText)
            .Field("priceText", &SlotInformation::priceText)
            .Field("sellButton", &SlotInformation::sellButton)
            .Field("closeButton", &SlotInformation::closeButton)
            .Field("priceData", &SlotInformation::priceData)
            .Check(CheckSlotInformation);
        // Needs no check: a missing slider is skipped when the sums are shown.
        TypeRegistry::Component<LimbStatsController>("LimbStatsController")
            .Field("healthSlider", &LimbStatsController::healthSlider)
            .Field("damageSlider", &LimbStatsController::damageSlider)
            .Field("speedSlider", &LimbStatsController::speedSlider);
    });
}

}  // namespace Velmora::Lobby
