// SlotData: the saved record of one lobby slot, stored as JSON under the slot object's name:
// {"ItemLevel":1,"LimbLevel":0,"LimbType":0,"IsLock":0,"ID":0,"Path":""} for an empty unlocked slot.
// ID is the item's number in the run that saved it and is never read back. Path names the exact
// item asset, because a kind and rarity may have several; records written before it existed lack
// it and are restored by kind and rarity alone.
#pragma once

#include <cstdint>
#include <string>

#include "game/persistence/DataRecord.h"

namespace Velmora::Slots {

struct SlotData {
    int32_t ItemLevel = 1;
    int32_t LimbLevel = 0;
    int32_t LimbType = 0;
    int32_t IsLock = 0;
    int32_t ID = 0;
    std::string Path;

    bool HoldsItem() const { return LimbType != 0 && ItemLevel != 0; }
};

VELMORA_DATA_RECORD(SlotData, ItemLevel, LimbLevel, LimbType, IsLock, ID, Path)

}  // namespace Velmora::Slots
