/*
 * Keeps an area's carried item and level in step with its saved record, and builds the limb from
 * them. The lobby calls SetItemWithLevel and then ShowLimb; the fight calls CreateItem, which
 * loads the record, builds through the same ShowLimb and then starts the attacker. The record
 * holds a path and not the item, so loading has to resolve the asset again. An unreadable record
 * or an unknown path leaves the area without an item and does not stop the scene.
 */
#include "game/lobby/inventory/LimbAreaController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/AssetError.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/frontend/BaseAttackLimbController.h"
#include "game/persistence/DataController.h"
#include "game/persistence/DataParseException.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/systems/damage/FirstTimeSetPlayerHealthDataSystem.h"

namespace Velmora::Controllers {

namespace {

// A limb lies along the area's x axis: its objects are made pointing along z.
const quaternion LimbMountRotation = glm::angleAxis(glm::radians(90.0f), float3(0.0f, 0.0f, 1.0f));

std::shared_ptr<Inventory::InventoryItemData> LoadItem(const std::string& area, const std::string& path) {
    // An empty path is how an area without an item is saved, so it gives null without a warning.
    if (path.empty()) return nullptr;
    try {
        // Only AssetError is handled here; another exception passes on to the caller of Load.
        return Scenes::Resources::Load<Inventory::InventoryItemData>(path);
    } catch (const Scenes::AssetError& error) {
        Log::Warn("Limb area '{}': its saved item \"{}\" is no item asset ({}); the record is kept", area, path, error.what());
        return nullptr;
    }
}

}  // namespace

const std::string& LimbAreaController::Key() const { return Owner().Name(); }

void LimbAreaController::SetItemWithLevel(std::shared_ptr<Inventory::InventoryItemData> item, int32_t level) {
    _inventoryItemData = Scenes::AssetRef<Inventory::InventoryItemData>::Of(std::move(item));
    _itemLevel = level;
    Save();
}

void LimbAreaController::Save() {
    const Inventory::InventoryItemData* item = InventoryItemData();
    // Without an item a record is still written, with an empty Path, which Load turns back into no
    // item.
    Data::DataController().SetData(Key(), Inventory::LimbAreaModel{item ? item->Path() : std::string(), _itemLevel});
}

void LimbAreaController::Load() {
    Managers::SaveLoadManager& store = Managers::SaveLoadManager::CreateInstance();
    // With no record the item and level stay as they are, for example as the scene file set them.
    if (!store.HasKeyAvailable(Key())) return;
    Inventory::LimbAreaModel model;
    try {
        model = Data::DataController().GetData<Inventory::LimbAreaModel>(Key());
    } catch (const DataAccessLayers::DataParseException& error) {
        Log::Warn("Limb area '{}': {}; the record is kept", Key(), error.what());
        // The item held so far is dropped too, so CreateItem does not build a limb that the record
        // never named.
        _inventoryItemData = {};
        return;
    }
    _inventoryItemData = Scenes::AssetRef<Inventory::InventoryItemData>::Of(LoadItem(Key(), model.Path));
    _itemLevel = model.itemLevel;
}

void LimbAreaController::Delete() {
    Managers::SaveLoadManager& store = Managers::SaveLoadManager::CreateInstance();
    if (store.HasKeyAvailable(Key())) store.DeleteData(Key());
}

void LimbAreaController::CleanArea() {
    // The fields are reset along with the record, because a later Load without a record would keep
    // whatever they hold.
    _itemLevel = 1;
    _inventoryItemData = {};
    Delete();
}

void LimbAreaController::CreateItem(Systems::FirstTimeSetPlayerHealthDataSystem* health) {
    // The saved record replaces the fields before anything is built, so the limb follows what the
    // lobby last saved.
    Load();
    const Inventory::InventoryItemData* item = InventoryItemData();
    if (!item) {
        Log::Info("Limb Area empty");
        return;
    }
    Scenes::SceneObject* limb = ShowLimb();
    if (!limb) return;
    _limbController = limb->GetComponent<Controllers::LimbController>();

    BaseAttackLimbController* attacker = limb->GetComponent<BaseAttackLimbController>();
    // A limb without this component stays in place and is known to _limbController, but adds no
    // health and starts no entity.
    if (!attacker) return;
    // ShowLimb has just found this same entry, or it would have returned null, so the level exists
    // here.
    const Inventory::ItemLevelData* level = item->GetItemLevelData(_itemLevel);
    const DataContainers::LimbStatsData& stats = *level->LimbStatsData();
    if (health) health->AddData(stats.Health());
    attacker->CreateEntityAttacker(level->limbStatsData.Shared());
}

Scenes::SceneObject* LimbAreaController::ShowLimb() {
    const Inventory::InventoryItemData* item = InventoryItemData();
    if (!item) return nullptr;
    const Inventory::ItemLevelData* level = item->GetItemLevelData(_itemLevel);
    if (!level) {
        Log::Warn("Limb area '{}': item \"{}\" has no level {}; nothing is built", Key(), item->Path(), _itemLevel);
        return nullptr;
    }
    Scenes::SceneObject& limb = Scenes::Instantiate(level->LimbObject(), Owner().GetScene(), &Owner());
    Scenes::Transform& pose = limb.GetTransform();
    // The pose is set in the area's own space, replacing the template's position and rotation; its
    // scale is left alone.
    pose.LocalPosition = float3(0.0f);
    pose.LocalRotation = LimbMountRotation;
    return &limb;
}

}  // namespace Velmora::Controllers
