// Makes the lobby's slots, item icons and inventory manager usable in scene files.
#pragma once

namespace Velmora::Slots {

void RegisterSlotTypes();

}  // namespace Velmora::Slots
