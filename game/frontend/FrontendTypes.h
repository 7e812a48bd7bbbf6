// Makes the interface types and the game's interface components usable in scene files.
#pragma once

namespace Velmora::Frontend {

void RegisterFrontendTypes();

}  // namespace Velmora::Frontend
