#include "game/GameTypes.h"

namespace Velmora {

void RegisterLimbAndDropAuthorings() {}

}  // namespace Velmora
