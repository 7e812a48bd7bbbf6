#include "game/lobby/character/CharacterTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "game/lobby/character/CharacterSlotAreaDesigner.h"
#include "game/lobby/character/FightButton.h"
#include "game/lobby/character/PlayerRotating.h"
#include "game/lobby/inventory/InventoryTypes.h"

namespace Velmora::Lobby {

void RegisterCharacterTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        Inventory::RegisterInventoryTypes();
        TypeRegistry::Component<FightButton>("FightButton")
            .Field("_sceneName", &FightButton::_sceneName)
            .Field("_button", &FightButton::_button)
            .Check(CheckFightButton);
        TypeRegistry::Component<PlayerRotating>("PlayerRotating")
            .Field("player", &PlayerRotating::player)
            .Field("rotationSpeed", &PlayerRotating::rotationSpeed)
            .Check(CheckPlayerRotating);
        TypeRegistry::Component<CharacterSlotAreaDesigner>("CharacterSlotAreaDesigner")
            .Field("slotRectTransforms", &CharacterSlotAreaDesigner::slotRectTransforms)
            .Field("radius", &CharacterSlotAreaDesigner::radius);
    });
}

}  // namespace Velmora::Lobby
