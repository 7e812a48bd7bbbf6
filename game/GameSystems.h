// The one list of the systems the fight's world runs, shared by the app and the tests.
#pragma once

#include "engine/ecs/SystemRegistry.h"

namespace Velmora {

// Adds the engine's and the game's systems, in the order that breaks ordering ties.
void RegisterGameSystems(Ecs::SystemRegistry& registry);

}  // namespace Velmora
