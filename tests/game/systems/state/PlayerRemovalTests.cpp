/*
 * Checks how a requested player removal ends a fight. SetData on DestroyPlayerSystem leaves a
 * request pending, and the first frame that has a player carries it out: limbs, enemies and
 * collectables go, skills are locked, and the player stays behind as an entity with just its
 * cleanup data. The fixture runs the preparing, destroying and removing systems together, and the
 * tests look at the state after whole frames. MakeFight supplies entities that must go next to
 * ones that must survive.
 */
#include <gtest/gtest.h>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/state/DestroyPlayerSystem.h"
#include "game/systems/state/SetPlayerDyingSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::DestroyPlayerSystem;

class PlayerRemoval : public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::SetPlayerDyingSystem>();
        world.Add<Systems::DestroySystem>();
        world.Add<DestroyPlayerSystem>();
    }

    Ecs::EntityManager& Manager() { return world.Manager(); }
    DestroyPlayerSystem& Removal() { return *world.World.GetExistingSystem<DestroyPlayerSystem>(); }

    template <class... Kind>
    Ecs::Entity Live() {
        const Ecs::Entity e = Manager().CreateEntity<Kind..., DestroyTag, Ecs::LocalTransform>();
        // A created entity has its enableable tags on, so without this line it would start out
        // marked for destruction.
        world.SetEnabled<DestroyTag>(e, false);
        return e;
    }
    Ecs::Entity Player() { return Live<PlayerTag>(); }
    Ecs::Entity Skill(bool unlocked) {
        const Ecs::Entity e = Manager().CreateEntity<SkillTag, UnlockedSkillTag>();
        world.SetEnabled<UnlockedSkillTag>(e, unlocked);
        return e;
    }
    // A fight's worth of entities besides the player.
    struct Fight {
        Ecs::Entity Limb, Enemy, Collectable, UnlockedSkill, LockedSkill, EnemyTemplate, Bystander;
    };
    Fight MakeFight() {
        Fight f;
        f.Limb = Live<AttackerLimbTag>();
        f.Enemy = Live<EnemyTag>();
        f.Collectable = Live<CollectableTag>();
        f.UnlockedSkill = Skill(true);
        f.LockedSkill = Skill(false);
        // Built without Live, so its DestroyTag stays on. It still has to survive, because it is a
        // template.
        f.EnemyTemplate = Manager().CreateEntity<Ecs::TemplateTag, EnemyTag, DestroyTag>();
        // Has the same DestroyTag and transform as the limb, enemy and collectable, but none of
        // their kind tags. Its survival shows that the removal goes by kind.
        f.Bystander = Live<MoveStateTag>();
        return f;
    }
    bool Exists(Ecs::Entity e) { return Manager().Exists(e); }
    // Live gives the player a LocalTransform. An entity that exists without it has lost its
    // ordinary components and is held by its cleanup components alone.
    bool IsRemains(Ecs::Entity e) { return Exists(e) && !Manager().HasComponent<Ecs::LocalTransform>(e); }

    Tests::SystemTestWorld world;
};

TEST_F(PlayerRemoval, ThePlayerIsPreparedForItsRemainsInItsFirstFrameOnly) {
    const Ecs::Entity player = Player();
    // Already has both cleanup components, with values unlike the defaults, so that preparing it a
    // second time would show as a reset to zero.
    const Ecs::Entity prepared = Manager().CreateEntity<PlayerTag, PlayerCleanupTag, AfterDyingCleanupData>();
    Manager().SetComponentData(prepared, AfterDyingCleanupData{{}, float3(1, 2, 3), 7});
    // Has the tag but no record. It must not get one, which shows that the tag alone decides
    // whether a player still needs preparing.
    const Ecs::Entity tagOnly = Manager().CreateEntity<PlayerTag, PlayerCleanupTag>();
    world.Frame();

    EXPECT_TRUE(Manager().HasComponent<PlayerCleanupTag>(player));
    const auto record = world.Get<AfterDyingCleanupData>(player);
    EXPECT_EQ(record.LastPosition, float3(0));
    EXPECT_EQ(record.Value, 0);

    Manager().SetComponentData(player, AfterDyingCleanupData{{}, float3(4, 5, 6), 0});
    world.Frame();
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(player).LastPosition, float3(4, 5, 6)) << "not reset later";
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(prepared).LastPosition, float3(1, 2, 3));
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(prepared).Value, 7);
    EXPECT_FALSE(Manager().HasComponent<AfterDyingCleanupData>(tagOnly)) << "a player with the tag is not touched again";
}

TEST_F(PlayerRemoval, ARequestEndsTheFightInTheSameFrame) {
    const Ecs::Entity player = Player();
    const Fight f = MakeFight();
    world.Frame();
    ASSERT_TRUE(Exists(f.Enemy));

    Removal().SetData();
    world.Frame();
    EXPECT_TRUE(IsRemains(player)) << "the player leaves its remains";
    EXPECT_TRUE(Manager().HasComponent<PlayerCleanupTag>(player));
    EXPECT_TRUE(Manager().HasComponent<AfterDyingCleanupData>(player));
    for (Ecs::Entity gone : {f.Limb, f.Enemy, f.Collectable}) EXPECT_FALSE(Exists(gone));
    EXPECT_FALSE(world.IsEnabled<UnlockedSkillTag>(f.UnlockedSkill));
    EXPECT_FALSE(world.IsEnabled<UnlockedSkillTag>(f.LockedSkill));
    EXPECT_TRUE(Exists(f.UnlockedSkill)) << "skills are closed, not removed";
    EXPECT_TRUE(Exists(f.EnemyTemplate)) << "templates stay for the next fight";
    EXPECT_TRUE(Exists(f.Bystander));
}

TEST_F(PlayerRemoval, NothingHappensWithoutARequestAndARequestIsCarriedOutOnce) {
    Player();
    const Fight f = MakeFight();
    world.Frame();
    world.Frame();
    EXPECT_TRUE(Exists(f.Enemy));
    EXPECT_TRUE(world.IsEnabled<UnlockedSkillTag>(f.UnlockedSkill));

    Removal().SetData();
    world.Frame();
    ASSERT_FALSE(Exists(f.Enemy));
    const Ecs::Entity nextPlayer = Player();
    const Fight next = MakeFight();
    // A request that was still pending would end this second fight here, since it now has a
    // player.
    world.Frame();
    world.Frame();
    EXPECT_TRUE(Exists(next.Enemy));
    EXPECT_TRUE(Manager().HasComponent<Ecs::LocalTransform>(nextPlayer));
    EXPECT_TRUE(world.IsEnabled<UnlockedSkillTag>(next.UnlockedSkill));
}

TEST_F(PlayerRemoval, ARequestWithoutAPlayerWaitsForOne) {
    const Fight f = MakeFight();
    Removal().SetData();
    world.Frame();
    world.Frame();
    EXPECT_TRUE(Exists(f.Enemy));
    EXPECT_TRUE(world.IsEnabled<UnlockedSkillTag>(f.UnlockedSkill));

    const Ecs::Entity player = Player();
    // The player is new in this very frame, so it must get its cleanup components before it is
    // destroyed. In the other order it would vanish without leaving remains.
    world.Frame();
    EXPECT_FALSE(Exists(f.Enemy));
    EXPECT_TRUE(IsRemains(player));
}

TEST_F(PlayerRemoval, ARequestDroppedWithItsFightNeverReachesTheNextOne) {
    Removal().SetData();
    // With no player the frame cannot use up the request, as the test before shows. ClearData is
    // therefore what saves the next player from it.
    world.Frame();
    // The fight's scene unloads with the request still pending; the next fight begins.
    Removal().ClearData();
    const Ecs::Entity player = Player();
    const Fight f = MakeFight();
    world.Frame();
    world.Frame();
    EXPECT_TRUE(Manager().HasComponent<Ecs::LocalTransform>(player));
    EXPECT_TRUE(Exists(f.Limb) && Exists(f.Enemy) && Exists(f.Collectable));
    EXPECT_TRUE(world.IsEnabled<UnlockedSkillTag>(f.UnlockedSkill));
}

}  // namespace
