// ItemLevelData: what one merge level of an item is: its stats, the limb object built from it in
// the fight and on the lobby's character, and its picture.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/AssetRef.h"
#include "engine/scene/TemplateRef.h"
#include "game/frontend/LimbStatsData.h"

namespace Velmora::Inventory {

struct ItemLevelData {
    Scenes::AssetRef<DataContainers::LimbStatsData> limbStatsData;
    Scenes::TemplateRef limbObject;
    int32_t itemLevel = 1;
    std::string limbSprite;  // Sprites/<path>.png

    const DataContainers::LimbStatsData* LimbStatsData() const { return limbStatsData.Get(); }
    const Scenes::TemplateRef& LimbObject() const { return limbObject; }
    int32_t ItemLevel() const { return itemLevel; }
    const std::string& LimbSprite() const { return limbSprite; }
};

}  // namespace Velmora::Inventory
