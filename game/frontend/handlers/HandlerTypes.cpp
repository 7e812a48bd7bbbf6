/*
 * Registers the experience container's type, a single time however often and from however many
 * threads it is called.
 */
#include "game/frontend/handlers/HandlerTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "game/core/containers/XpDataContainerSO.h"

namespace Velmora::Handlers {

void RegisterHandlerTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        DataContainers::XpDataContainerSO::Register();
    });
}

}  // namespace Velmora::Handlers
