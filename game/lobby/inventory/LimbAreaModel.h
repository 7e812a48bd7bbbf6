// LimbAreaModel: the saved record of one limb area, stored as JSON under the area object's name:
// {"Path": <the carried item's Path, or "">, "itemLevel": <its level>}.
#pragma once

#include <cstdint>
#include <string>

#include "game/persistence/DataRecord.h"

namespace Velmora::Inventory {

struct LimbAreaModel {
    std::string Path;
    int32_t itemLevel = 0;
};

VELMORA_DATA_RECORD(LimbAreaModel, Path, itemLevel)

}  // namespace Velmora::Inventory
