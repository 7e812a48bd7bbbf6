// Where the game's list puts the movement systems in a frame: every mover before the transform
// group, the player's mirror before whatever reads the player's or the target's position, and the
// enemy destinations and limb poses before the systems that act on them.
#include <gtest/gtest.h>

#include "support/GameFrameOrder.h"

#include "engine/ecs/World.h"
#include "engine/navigation/CrowdSteeringSystem.h"
#include "game/GameSystems.h"
#include "game/systems/movement/AttackerLimbMoveSystem.h"
#include "game/systems/movement/CurveProjectileMoveSystem.h"
#include "game/systems/movement/DirectProjectileMoveSystem.h"
#include "game/systems/movement/EnemyMoveSystem.h"
#include "game/systems/movement/MoverCollectableMovementSystem.h"
#include "game/systems/movement/PlayerMovementSystem.h"
#include "game/systems/spawning/EnemySpawnSystem.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"
#include "game/systems/state/EnemyStateChangerSystem.h"
#include "game/systems/state/MoverCollectableStateChangerSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Systems;

class MovementFrameOrder : public Tests::GameFrameOrder {};

TEST_F(MovementFrameOrder, EveryMoverRunsInTheSimulationBeforeTheTransformGroup) {
    const std::type_index simulation = typeid(Ecs::SimulationSystemGroup);
    EXPECT_EQ(GroupOf<PlayerMovementSystem>(), simulation);
    ExpectBefore<PlayerMovementSystem, Ecs::TransformSystemGroup>();
    ExpectBefore<EnemyMoveSystem, Ecs::TransformSystemGroup>();
    ExpectBefore<AttackerLimbMoveSystem, Ecs::TransformSystemGroup>();
    ExpectBefore<DirectProjectileMoveSystem, Ecs::TransformSystemGroup>();
    ExpectBefore<CurveProjectileMoveSystem, Ecs::TransformSystemGroup>();
    ExpectBefore<MoverCollectableMovementSystem, Ecs::TransformSystemGroup>();
}

TEST_F(MovementFrameOrder, ThePlayersMirrorComesBeforeEveryReaderOfItsPosition) {
    ExpectBefore<PlayerMovementSystem, EnemySpawnSystem>();
    ExpectBefore<PlayerMovementSystem, EnemyMoveSystem>();
    ExpectBefore<PlayerMovementSystem, MoverCollectableMovementSystem>();
    ExpectBefore<PlayerMovementSystem, EnemyStateChangerSystem>();
    ExpectBefore<PlayerMovementSystem, MoverCollectableStateChangerSystem>();
}

TEST_F(MovementFrameOrder, DestinationsAndPosesAreInPlaceBeforeTheyAreActedOn) {
    ExpectBefore<EnemyMoveSystem, Navigation::CrowdSteeringSystem>();
    ExpectBefore<LimbPositionReadDataSystem, AttackerLimbMoveSystem>();
}

}  // namespace
