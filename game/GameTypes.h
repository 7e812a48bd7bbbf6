// Registers the game's authoring components with their bakers (and, as scenes grow, the types
// that scene files may name). Called once at start-up by the app and by tests.
#pragma once

namespace Velmora {

void RegisterGameTypes();

}  // namespace Velmora
