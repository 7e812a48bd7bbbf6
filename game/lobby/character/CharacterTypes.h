// Makes the lobby's character components usable in scene files.
#pragma once

namespace Velmora::Lobby {

void RegisterCharacterTypes();

}  // namespace Velmora::Lobby
