#include "game/GameTypes.h"

#include "engine/scene/BakerRegistry.h"
#include "game/authorings/GameManagerAuthoring.h"

namespace Velmora {

void RegisterGameTypes() {
    Scenes::BakerRegistry::Register<Authorings::GameManagerAuthoring, Authorings::GameManagerBaker>();
}

}  // namespace Velmora
