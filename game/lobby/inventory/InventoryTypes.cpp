/*
 * Registers the inventory's records and the limb area component with the type registry, together
 * with the enums and player types their fields use. The work runs once per process, however many
 * callers ask for it.
 */
#include "game/lobby/inventory/InventoryTypes.h"

#include <mutex>

#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"
#include "game/enums/SharedEnums.h"
#include "game/frontend/player/PlayerTypes.h"
#include "game/lobby/inventory/InventoryItemData.h"
#include "game/lobby/inventory/ItemPriceData.h"
#include "game/lobby/inventory/LimbAreaController.h"

namespace Velmora::Inventory {

void RegisterInventoryTypes() {
    static std::once_flag once;
    // If a registration throws, the flag stays unset and the next call runs the whole block again.
    std::call_once(once, [] {
        Enums::RegisterSharedEnums();
        Controllers::RegisterPlayerTypes();  // the item levels' stats
        InventoryItemData::Register();
        ItemPriceData::Register();
        // The handle of the built limb is runtime state and is not registered.
        Scenes::TypeRegistry::Component<Controllers::LimbAreaController>("LimbAreaController")
            .Field("_inventoryItemData", &Controllers::LimbAreaController::_inventoryItemData)
            .Field("_itemLevel", &Controllers::LimbAreaController::_itemLevel, Scenes::FieldRange::AtLeast(1));
    });
}

}  // namespace Velmora::Inventory
