/*
 * Registers the game manager's component type by name; call_once lets this be called repeatedly or
 * from several threads.
 */
#include "game/frontend/managers/ManagerTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "game/frontend/managers/GameManager.h"

namespace Velmora::Managers {

void RegisterManagerTypes() {
    static std::once_flag once;
    std::call_once(once, [] { Scenes::TypeRegistry::Component<GameManager>("GameManager"); });
}

}  // namespace Velmora::Managers
