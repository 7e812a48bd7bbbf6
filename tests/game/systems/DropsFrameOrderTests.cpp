// Where the game's list puts the drop and pick-up systems in a frame: pick-ups read this frame's
// positions and mark before the removal, and everything that finishes remains follows it, so a
// kill drops and a pick-up is announced in the frame it happens.
#include <gtest/gtest.h>

#include "support/GameFrameOrder.h"

#include "engine/ecs/World.h"
#include "game/systems/damage/DestroyAllCommonEnemiesSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/EnemyAfterDyingSystem.h"
#include "game/systems/damage/ExpCollectableAfterCollectedSystem.h"
#include "game/systems/damage/GoldCollectableAfterCollectedSystem.h"
#include "game/systems/damage/PlayerCollectBombSystem.h"
#include "game/systems/damage/PlayerCollectHealSystem.h"
#include "game/systems/damage/PlayerCollectMagnetSystem.h"
#include "game/systems/damage/PlayerCollectSystem.h"
#include "game/systems/damage/PlayerGoldCollectSystem.h"
#include "game/systems/damage/UltiAfterDyingSystem.h"
#include "game/systems/damage/UltiHealAfterDyingSystem.h"
#include "game/systems/damage/UltiMagnetAfterDyingSystem.h"
#include "game/systems/state/DestroyPlayerSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Systems;

class DropsFrameOrder : public Tests::GameFrameOrder {};

TEST_F(DropsFrameOrder, PickUpsReadThisFramesPositionsInTheSimulation) {
    ExpectBefore<Ecs::TransformSystemGroup, PlayerCollectSystem>();
    ExpectBefore<Ecs::TransformSystemGroup, PlayerGoldCollectSystem>();
    ExpectBefore<Ecs::TransformSystemGroup, PlayerCollectBombSystem>();
    ExpectBefore<Ecs::TransformSystemGroup, PlayerCollectHealSystem>();
    ExpectBefore<Ecs::TransformSystemGroup, PlayerCollectMagnetSystem>();
    EXPECT_EQ(GroupOf<DestroyAllCommonEnemiesSystem>(), std::type_index(typeid(Ecs::SimulationSystemGroup)));
}

TEST_F(DropsFrameOrder, RemainsAreFinishedAfterTheRemovalInThePresentation) {
    ExpectBefore<DestroySystem, EnemyAfterDyingSystem>();
    ExpectBefore<DestroySystem, ExpCollectableAfterCollectedSystem>();
    ExpectBefore<DestroySystem, GoldCollectableAfterCollectedSystem>();
    ExpectBefore<DestroySystem, UltiAfterDyingSystem>();
    ExpectBefore<DestroySystem, UltiHealAfterDyingSystem>();
    ExpectBefore<DestroySystem, UltiMagnetAfterDyingSystem>();
    ExpectBefore<DestroyPlayerSystem, EnemyAfterDyingSystem>();
}

}  // namespace
