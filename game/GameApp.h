// The game executable's body: sets up logging, the preference store, the entity world with the
// game's systems, the scene side with its loader and baker, loads the start scene and runs the
// frame loop. Returns the process exit code.
#pragma once

#include "engine/app/AppOptions.h"

namespace Velmora {

int RunGame(const App::AppOptions& options);

}  // namespace Velmora
