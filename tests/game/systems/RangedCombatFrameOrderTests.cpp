// Where the game's list puts the range limb attacks and the ends of projectiles in a frame. A shot
// or a landing on the wrong side of its reader shows up a frame late, or leaves remains that nobody
// finishes.
#include <gtest/gtest.h>

#include "support/GameFrameOrder.h"

#include "engine/ecs/World.h"
#include "game/systems/damage/AfterLimbDyingSendDataSystem.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/CurveProjectileAfterDestroySystem.h"
#include "game/systems/damage/CurveProjectileDestroySystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/DirectProjectileAfterDestroySystem.h"
#include "game/systems/damage/DirectProjectileLifeTimeSystem.h"
#include "game/systems/damage/LimbWithCurveProjectileRangeDamageSystem.h"
#include "game/systems/damage/LimbWithDirectProjectileRangeDamageSystem.h"
#include "game/systems/damage/LimbWithoutProjectileRangeDamageSystem.h"
#include "game/systems/damage/PlayerDirectProjectileDamageSystem.h"
#include "game/systems/damage/RangeAttackerStartParticleSystem.h"
#include "game/systems/movement/CurveProjectileMoveSystem.h"
#include "game/systems/state/EnemyStateChangerSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Systems;

// Inherits the world built from the game's list. Tests may add systems to it, as the first one
// does.
class RangedCombatFrameOrder : public Tests::GameFrameOrder {};

// Three systems must be absent from the game's list, which is why their lookups give null before
// anything is added. Putting one on the list fails this test on purpose, so change both together.
TEST_F(RangedCombatFrameOrder, LimbsAimAfterTheEnemiesStatesAndOnlyTheCurveLimbsComeWithTheWorld) {
    ExpectBefore<EnemyStateChangerSystem, LimbWithCurveProjectileRangeDamageSystem>();
    EXPECT_EQ(world.GetExistingSystem<LimbWithDirectProjectileRangeDamageSystem>(), nullptr);
    EXPECT_EQ(world.GetExistingSystem<LimbWithoutProjectileRangeDamageSystem>(), nullptr);
    EXPECT_EQ(world.GetExistingSystem<DirectProjectileAfterDestroySystem>(), nullptr);

    // These two join a world that is already built. Even so they must land after the enemies'
    // state changer, or a limb would aim using last frame's state.
    world.AddSystem<LimbWithDirectProjectileRangeDamageSystem>();
    world.AddSystem<LimbWithoutProjectileRangeDamageSystem>();
    ExpectBefore<EnemyStateChangerSystem, LimbWithDirectProjectileRangeDamageSystem>();
    ExpectBefore<EnemyStateChangerSystem, LimbWithoutProjectileRangeDamageSystem>();
    ExpectBefore<DestroySystem, DirectProjectileAfterDestroySystem>();
}

// The first two checks chain: transforms, then projectile hits, then damage, so a hit found at
// this frame's positions is applied in the same frame. The curve projectile is instead checked
// against its own move system, so its end is judged on where it has just moved.
TEST_F(RangedCombatFrameOrder, HitsAndAgesReadThisFramesPositionsAndHitsLandInTheSameFrame) {
    ExpectBefore<Ecs::TransformSystemGroup, PlayerDirectProjectileDamageSystem>();
    ExpectBefore<PlayerDirectProjectileDamageSystem, ApplyDamageSystem>();
    ExpectBefore<Ecs::TransformSystemGroup, DirectProjectileLifeTimeSystem>();
    ExpectBefore<CurveProjectileMoveSystem, CurveProjectileDestroySystem>();
}

// Each of the three is tied to the removal but not to the others, so their order among themselves
// may change freely. Running one ahead of the removal would make it miss what this frame leaves
// behind.
TEST_F(RangedCombatFrameOrder, RemainsAreFinishedAfterTheRemovalThatLeavesThem) {
    ExpectBefore<DestroySystem, CurveProjectileAfterDestroySystem>();
    ExpectBefore<DestroySystem, RangeAttackerStartParticleSystem>();
    ExpectBefore<DestroySystem, AfterLimbDyingSendDataSystem>();
}

}  // namespace
