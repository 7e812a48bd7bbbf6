#include "game/GameTypes.h"

namespace Velmora {

void RegisterCombatAuthorings() {}

}  // namespace Velmora
