// What EnemyAfterDyingSystem tells its OnEnemyDead listeners about one destroyed enemy.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Systems {

struct AfterEnemyDyingModel {
    float3 LastPosition{0.0f};
};

}  // namespace Velmora::Systems
