#include "game/GameSystems.h"

#include "engine/ecs/LocalToWorldSystem.h"
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"
#include "game/systems/spawning/EnemySpawnSystem.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"
#include "game/systems/state/GameManagerCheckSystem.h"
#include "game/systems/state/SetGameManagerDataSystem.h"

namespace Velmora {

void RegisterGameSystems(Ecs::SystemRegistry& registry) {
    registry.Add<Ecs::LocalToWorldSystem>();
    registry.Add<Systems::GameManagerCheckSystem>();
    registry.Add<Systems::SetGameManagerDataSystem>();
    registry.Add<Systems::EnemySpawnSystem>();
    registry.Add<Systems::AttackerLimbSpawnSystem>();
    registry.Add<Systems::LimbPositionReadDataSystem>();
}

}  // namespace Velmora
