// Where the game's list puts the skill systems in a frame: every one is created with the world,
// the guards are placed before the transforms and tested against projectiles after them, and a
// newly made guard or guardian is placed in the frame it is made.
#include <gtest/gtest.h>

#include "support/GameFrameOrder.h"

#include "engine/ecs/World.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/skills/DamageIncreaseSkillSystem.h"
#include "game/systems/skills/DefenderProcessSystem.h"
#include "game/systems/skills/DefenderSkillSystem.h"
#include "game/systems/skills/DefenderUpdateSkillSystem.h"
#include "game/systems/skills/DefendersXZMoveSystem.h"
#include "game/systems/skills/DefendersYMoveSystem.h"
#include "game/systems/skills/FireArrowUpdateSkillSystem.h"
#include "game/systems/skills/FollowSkillSystem.h"
#include "game/systems/skills/GuardianUpdateSkillSystem.h"
#include "game/systems/skills/HealthSkillSystem.h"
#include "game/systems/skills/MagnetUpdateSkillSystem.h"
#include "game/systems/skills/PoisonUpdateSkillSystem.h"
#include "game/systems/skills/ShieldUpdateSkillSystem.h"
#include "game/systems/skills/ThunderUpdateSkillSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Systems;

// Adds no members; the world and the order helpers are inherited, and the name groups the skill
// checks.
class SkillsFrameOrder : public Tests::GameFrameOrder {};

// The two lists differ on purpose in reading: the first asks whether a system exists, the second
// which group holds it. The defender update, the XZ move and the guardian update appear only in
// the first, and their places are pinned by the order tests below. A new skill system left off the
// game's list shows up here as a null pointer.
TEST_F(SkillsFrameOrder, EverySkillSystemIsCreatedWithTheWorldAndFoundByItsType) {
    EXPECT_NE(world.GetExistingSystem<MagnetUpdateSkillSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<DamageIncreaseSkillSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<HealthSkillSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<DefenderUpdateSkillSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<DefendersXZMoveSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<GuardianUpdateSkillSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<FireArrowUpdateSkillSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<PoisonUpdateSkillSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<ShieldUpdateSkillSystem>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<ThunderUpdateSkillSystem>(), nullptr);
    const std::type_index simulation = typeid(Ecs::SimulationSystemGroup);
    EXPECT_EQ(GroupOf<MagnetUpdateSkillSystem>(), simulation);
    EXPECT_EQ(GroupOf<DamageIncreaseSkillSystem>(), simulation);
    EXPECT_EQ(GroupOf<HealthSkillSystem>(), simulation);
    EXPECT_EQ(GroupOf<DefenderSkillSystem>(), simulation);
    EXPECT_EQ(GroupOf<FireArrowUpdateSkillSystem>(), simulation);
    EXPECT_EQ(GroupOf<PoisonUpdateSkillSystem>(), simulation);
    EXPECT_EQ(GroupOf<ShieldUpdateSkillSystem>(), simulation);
    EXPECT_EQ(GroupOf<ThunderUpdateSkillSystem>(), simulation);
}

// The checks form one chain: defender update, defender skill, Y move, transforms, then the process
// system. The XZ move has to fit between the defender update and the transforms, but its order
// against the Y move and the defender skill is left open.
TEST_F(SkillsFrameOrder, GuardsArePlacedBeforeTheTransformsAndProtectAfterThem) {
    ExpectBefore<DefendersXZMoveSystem, Ecs::TransformSystemGroup>();
    ExpectBefore<DefendersYMoveSystem, Ecs::TransformSystemGroup>();
    // The process system reads where the guards are, so it must wait for the transforms; earlier
    // it would test projectiles against last frame's guard positions.
    ExpectBefore<Ecs::TransformSystemGroup, DefenderProcessSystem>();
    // Whatever the update makes or changes must be there before the skill and both moves run.
    // Otherwise a new guard would be drawn for one frame at a place nobody set.
    ExpectBefore<DefenderUpdateSkillSystem, DefenderSkillSystem>();
    ExpectBefore<DefenderUpdateSkillSystem, DefendersXZMoveSystem>();
    ExpectBefore<DefenderUpdateSkillSystem, DefendersYMoveSystem>();
    ExpectBefore<DefenderSkillSystem, DefendersYMoveSystem>();
    // The removal sits in the presentation group, which comes after the simulation, so a mark set
    // by a guard is acted on before the frame ends.
    EXPECT_EQ(GroupOf<DestroySystem>(), std::type_index(typeid(Ecs::PresentationSystemGroup)))
        << "a projectile marked by a guard goes in the same frame";
}

// The follow system has two predecessors: the transforms, so it reads current positions, and the
// guardian update, so a guardian made this frame is already there to be moved. The order between
// those two is not checked here.
TEST_F(SkillsFrameOrder, FollowersFollowAfterTheTransformsAndANewGuardianFollowsAtOnce) {
    ExpectBefore<Ecs::TransformSystemGroup, FollowSkillSystem>();
    ExpectBefore<GuardianUpdateSkillSystem, FollowSkillSystem>();
}

}  // namespace
