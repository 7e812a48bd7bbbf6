// Saved lobby slots for runs that open on the Menu: the lobby restores the character's limbs from
// its slot records (and writes fresh empty ones on a first start), so a Menu that should show an
// armed character needs slot records, not only limb areas. SeedCharacterSlots writes, into the
// current preference store, the record of the character slot that dresses each seed's limb area
// ("LimbArea_<n>" is dressed by "CharacterSlot_<n>"), the area's own record, and the flags that
// the first start and the onboarding are behind.
//
//   Tests::TempPreferences preferences;
//   Tests::SeedCharacterSlots(Tests::TwoBladesAndAMortar());
//   scenes.LoadScene("Menu");
#pragma once

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Resources.h"
#include "game/lobby/inventory/InventoryItemData.h"
#include "game/GameTypes.h"
#include "game/core/helpers/GameConst.h"
#include "game/lobby/slots/SlotData.h"
#include "game/persistence/DataController.h"
#include "tests/support/LimbAreaSeeds.h"

namespace Velmora::Tests {

// The record a slot holding `level` of the item at `path` saves.
inline Slots::SlotData SlotRecord(const std::string& path, int32_t level, bool locked = false) {
    RegisterGameTypes();
    const auto item = Scenes::Resources::Load<Inventory::InventoryItemData>(path);
    return {level, int32_t(item->LimbLevel()), int32_t(item->LimbType()), locked ? 1 : 0, item->ItemID(), item->Path()};
}

// "LimbArea_2" -> "CharacterSlot_2".
inline std::string CharacterSlotOf(const std::string& area) { return "CharacterSlot_" + area.substr(area.find('_') + 1); }

inline void SeedCharacterSlots(const std::vector<LimbAreaSeed>& seeds) {
    SeedLimbAreas(seeds);
    Data::DataController data;
    for (const LimbAreaSeed& seed : seeds) data.SetData(CharacterSlotOf(seed.Area), SlotRecord(seed.Path, seed.Level));
    ::Velmora::Prefs::PreferenceStore::Current()->SetInt(GameConst::FIRST_GAME, 1);
    ::Velmora::Prefs::PreferenceStore::Current()->SetInt("CAN_ONBOARDING", 1);
}

}  // namespace Velmora::Tests
