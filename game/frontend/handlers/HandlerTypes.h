// Registers the experience container's record type and the pick-up handlers' owner for scene and
// data files.
#pragma once

namespace Velmora::Handlers {

void RegisterHandlerTypes();

}  // namespace Velmora::Handlers
