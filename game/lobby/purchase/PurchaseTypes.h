// Makes the lobby shop's components and data usable in scene and data files.
#pragma once

namespace Velmora::Purchase {

void RegisterPurchaseTypes();

}  // namespace Velmora::Purchase
