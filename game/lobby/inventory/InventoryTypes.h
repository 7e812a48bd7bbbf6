// Makes the inventory's data assets (items, their levels, prices) and the limb area component
// usable in scene and data files.
#pragma once

namespace Velmora::Inventory {

void RegisterInventoryTypes();

}  // namespace Velmora::Inventory
