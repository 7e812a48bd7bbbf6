// Saved limb areas for fights that need an armed player: the Game scene's player builds its limbs
// only from the records its limb areas find in the preference store, and a player without limbs
// has no health. SeedLimbAreas writes the records into the current preference store, so call it
// after installing one and before the scene loads.
//
//   Tests::TempPreferences preferences;
//   Tests::SeedLimbAreas(Tests::TwoBladesAndAMortar());
//   scenes.LoadScene("Game");
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/lobby/inventory/LimbAreaModel.h"
#include "game/persistence/DataController.h"

namespace Velmora::Tests {

struct LimbAreaSeed {
    std::string Area;  // the limb area object's name, the record's key
    std::string Path;  // the item asset's Path
    int32_t Level = 1;
};

// A blade in each hand and a mortar on the left shoulder, all common at level 1: 100 health each,
// so the player starts with 300.
inline std::vector<LimbAreaSeed> TwoBladesAndAMortar() {
    return {{"LimbArea_0", "Items/Melee/MeleeCommon", 1},
            {"LimbArea_1", "Items/Melee/MeleeCommon", 1},
            {"LimbArea_2", "Items/Range/RangeCommon", 1}};
}
inline constexpr float TwoBladesAndAMortarHealth = 300.0f;

inline void SeedLimbAreas(const std::vector<LimbAreaSeed>& seeds) {
    Data::DataController data;
    for (const LimbAreaSeed& seed : seeds) data.SetData(seed.Area, Inventory::LimbAreaModel{seed.Path, seed.Level});
}

}  // namespace Velmora::Tests
