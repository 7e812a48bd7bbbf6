// Registers the experience container's record type for data files.
#pragma once

namespace Velmora::Handlers {

void RegisterHandlerTypes();

}  // namespace Velmora::Handlers
