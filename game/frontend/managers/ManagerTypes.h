// Makes the game manager usable in scene files.
#pragma once

namespace Velmora::Managers {

void RegisterManagerTypes();

}  // namespace Velmora::Managers
