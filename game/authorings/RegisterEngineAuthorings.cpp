#include "game/GameTypes.h"

namespace Velmora {

void RegisterEngineAuthorings() {}

}  // namespace Velmora
