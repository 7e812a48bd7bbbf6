// Where the game's list puts the start-up, state-changer, removal and damage systems in a frame.
// The orders checked here are the ones a frame depends on: break one and something lags a frame.
#include <gtest/gtest.h>

#include "support/GameFrameOrder.h"

#include "engine/ecs/World.h"
#include "game/GameSystems.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/dev/VisualLimbTestSystem.h"
#include "game/systems/spawning/FirstTimeSpawnerSystem.h"
#include "game/systems/state/AllSkillFirstTimeCloseSystem.h"
#include "game/systems/state/CheckFirstGameStateSystem.h"
#include "game/systems/state/DestroyPlayerSystem.h"
#include "game/systems/state/EnemyStateChangerSystem.h"
#include "game/systems/state/MoverCollectableStateChangerSystem.h"
#include "game/systems/state/RangeLimbStateChangerSystem.h"
#include "game/systems/state/ResetOnTriggerSystem.h"
#include "game/systems/state/SetPlayerDyingSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Systems;

// The fixture adds nothing of its own. It gives these checks their own test suite name, while
// `world`, `GroupOf` and `ExpectBefore` come from the shared base.
class FightFrameOrder : public Tests::GameFrameOrder {};

// The two order checks chain: the spawner comes before the skill closing and the skill closing
// before the first state check, so the spawner also precedes the state check without a third line.
TEST_F(FightFrameOrder, StartUpRunsInTheInitializationPhaseCopiesFirstThenSkillsThenTheRest) {
    const std::type_index initialization = typeid(Ecs::InitializationSystemGroup);
    EXPECT_EQ(GroupOf<ResetOnTriggerSystem>(), initialization);
    EXPECT_EQ(GroupOf<SetPlayerDyingSystem>(), initialization);
    EXPECT_EQ(GroupOf<CheckFirstGameStateSystem>(), initialization);
    ExpectBefore<FirstTimeSpawnerSystem, AllSkillFirstTimeCloseSystem>();
    ExpectBefore<AllSkillFirstTimeCloseSystem, CheckFirstGameStateSystem>();
}

// Transforms come first, then the state changers, then damage. The collectable changer is tied to
// the transforms only, so its place relative to damage is left open here.
TEST_F(FightFrameOrder, StateChangersReadThisFramesTransformsAndPrecedeDamage) {
    EXPECT_EQ(GroupOf<ApplyDamageSystem>(), std::type_index(typeid(Ecs::SimulationSystemGroup)));
    ExpectBefore<Ecs::TransformSystemGroup, EnemyStateChangerSystem>();
    ExpectBefore<Ecs::TransformSystemGroup, RangeLimbStateChangerSystem>();
    ExpectBefore<Ecs::TransformSystemGroup, MoverCollectableStateChangerSystem>();
    ExpectBefore<Ecs::TransformSystemGroup, ApplyDamageSystem>();
    ExpectBefore<EnemyStateChangerSystem, ApplyDamageSystem>();
    ExpectBefore<RangeLimbStateChangerSystem, ApplyDamageSystem>();
}

// Both removal steps must keep this order: a player handed over after `DestroySystem` has run
// would wait for the next frame's pass.
TEST_F(FightFrameOrder, RemovalRequestsPrecedeDestructionInThePresentationPhase) {
    EXPECT_EQ(GroupOf<DestroySystem>(), std::type_index(typeid(Ecs::PresentationSystemGroup)));
    ExpectBefore<DestroyPlayerSystem, DestroySystem>();
    // Null means the game's list did not create the system. Adding it to that list makes this
    // check fail, even if no order changes.
    EXPECT_EQ(world.GetExistingSystem<VisualLimbTestSystem>(), nullptr) << "a development aid, added by hand";
}

}  // namespace
