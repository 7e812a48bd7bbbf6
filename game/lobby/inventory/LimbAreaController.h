// LimbAreaController: one mounting point of a limb on the body, on the lobby's character and on the
// fight's player alike. It remembers which item, at which level, it carries, saved under its
// object's name, so both scenes must give an area the same name ("LimbArea_0", ...).
//
// Load resolves the saved Path only as a data asset path (Resources::Load): a Path that names no
// item asset (gone, renamed, or not an asset path at all) loads nothing and is logged, and the
// record is kept, as is a record that cannot be read. CreateItem builds the level's limb object
// under the area and starts its attacker entity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/frontend/LimbController.h"
#include "game/lobby/inventory/InventoryItemData.h"
#include "game/lobby/inventory/LimbAreaModel.h"

namespace Velmora::Systems {
class FirstTimeSetPlayerHealthDataSystem;
}

namespace Velmora::Controllers {

class LimbAreaController final : public Scenes::Component {
public:
    Scenes::AssetRef<Inventory::InventoryItemData> _inventoryItemData;
    int32_t _itemLevel = 1;

    Inventory::InventoryItemData* InventoryItemData() const { return _inventoryItemData.Get(); }
    int32_t ItemLevel() const { return _itemLevel; }
    // The limb built on this area in the fight, or null.
    Controllers::LimbController* LimbController() const { return _limbController.Get(); }
    // The key of the area's record: its object's name.
    const std::string& Key() const;

    // Sets both and saves.
    void SetItemWithLevel(std::shared_ptr<Inventory::InventoryItemData> item, int32_t level);
    void Save();
    void Load();
    // A missing record is no error.
    void Delete();
    // No item at level 1, and no record.
    void CleanArea();
    // The fight's build of the saved limb: without an item, logs "Limb Area empty" and builds
    // nothing. An attack limb adds its level's health to `health` (when given) and starts its
    // entity hand-over.
    void CreateItem(Systems::FirstTimeSetPlayerHealthDataSystem* health);
    // The carried level's limb object, made under the area in its mounting pose, or null (and
    // logged) when the item has no such level. Nothing of the fight starts.
    Scenes::SceneObject* ShowLimb();

private:
    Scenes::Handle<Controllers::LimbController> _limbController;
};

}  // namespace Velmora::Controllers
