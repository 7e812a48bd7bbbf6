/*
 * Checks what happens when the player catches a bomb, heal or magnet lying on the field, and what
 * happens when one is removed uncaught. The fixture registers the collecting systems, the one that
 * clears common enemies, the destroy system and the finishers that act after an entity is
 * destroyed. A test drops items near or far from the player, runs a frame, then reads health,
 * tags, surviving entities and the announcements recorded from the event bus. Cleanup components
 * carry an effect past the destruction of its item, so an entity is fully gone only when the
 * finishers have removed them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/events/ItemCollectableEvent.h"
#include "game/systems/damage/DestroyAllCommonEnemiesSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/EnemyAfterDyingSystem.h"
#include "game/systems/damage/PlayerCollectBombSystem.h"
#include "game/systems/damage/PlayerCollectHealSystem.h"
#include "game/systems/damage/PlayerCollectMagnetSystem.h"
#include "game/systems/damage/UltiAfterDyingSystem.h"
#include "game/systems/damage/UltiHealAfterDyingSystem.h"
#include "game/systems/damage/UltiMagnetAfterDyingSystem.h"
#include "tests/game/systems/damage/BusRecorder.h"
#include "tests/game/systems/damage/DropWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::EventBuses;
using Tests::DropWorld;
using Entity = Ecs::Entity;

// Each kind is passed to the drop helper together with the template of the same item, and the two
// have to agree.
constexpr int32_t BombKind = 0, HealKind = 1, MagnetKind = 2;

class SpecialCollectables : public ::testing::Test {
protected:
    // The system that makes dead enemies drop loot is left out here; the bomb test adds it,
    // together with the loot tables.
    void SetUp() override {
        drops.world.Add<Systems::PlayerCollectBombSystem>();
        drops.world.Add<Systems::PlayerCollectHealSystem>();
        drops.world.Add<Systems::PlayerCollectMagnetSystem>();
        drops.world.Add<Systems::DestroyAllCommonEnemiesSystem>();
        drops.world.Add<Systems::DestroySystem>();
        drops.world.Add<Systems::UltiAfterDyingSystem>();
        drops.world.Add<Systems::UltiHealAfterDyingSystem>();
        drops.world.Add<Systems::UltiMagnetAfterDyingSystem>();
        bomb = drops.BombTemplate();
        heal = drops.HealTemplate();
        magnet = drops.MagnetTemplate();
    }
    void SetHealth(Entity player, float max, float current) { drops.Manager().SetComponentData(player, HealthData{{}, max, current}); }
    float Health(Entity player) { return drops.world.Get<HealthData>(player).CurrentHealth; }
    // Gives the positions in the order they were announced, and checks on the way that each event
    // carries the item pick-up sound.
    std::vector<float3> Announced() {
        std::vector<float3> at;
        for (const ItemCollectableEvent& e : items.Events) {
            EXPECT_EQ(e.CollectableType, Enums::SoundType::ItemCollect);
            at.push_back(e.LastPosition);
        }
        return at;
    }

    DropWorld drops;
    Entity bomb, heal, magnet;
    Tests::BusRecorder<ItemCollectableEvent> items;
};

TEST_F(SpecialCollectables, AHealRestoresUpToFullAndIsAnnouncedWhereCaughtAndAtTheOrigin) {
    struct Case {
        float max, current;
        int heals;
        float after;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A heal is worth 90 here: 5 becomes 95, 50 would reach 140 and stops at 100, and two heals on
    // 10 would reach 190 and stop at 100. With a NaN maximum no comparison against it holds, so
    // nothing caps the sum and 190 stays.
    for (const Case& c : {Case{100, 50, 1, 100}, Case{100, 100, 1, 100}, Case{100, 5, 1, 95}, Case{100, 10, 2, 100},
                          Case{nan, 10, 2, 190}}) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.max << ", " << c.heals << " heals");
        // A fresh world for each case keeps health and leftover heals from one case out of the
        // next.
        DropWorld world;
        world.world.Add<Systems::PlayerCollectHealSystem>();
        world.world.Add<Systems::DestroySystem>();
        world.world.Add<Systems::UltiHealAfterDyingSystem>();
        const Entity player = world.Player(float3(1, 0, 1));
        world.Manager().SetComponentData(player, HealthData{{}, c.max, c.current});
        const Entity templ = world.HealTemplate();
        for (int i = 0; i < c.heals; ++i) world.DroppedSpecial(templ, float3(1.2f, 0, 1), HealKind);
        world.world.Frame();
        EXPECT_EQ(world.world.Get<HealthData>(player).CurrentHealth, c.after);
        // The heal is used up even when the player was already at full health.
        EXPECT_TRUE(world.Live<HealData>().empty());
    }

    // Drops what was recorded during the cases above, so the exact list below covers this one
    // catch.
    items.Events.clear();
    const Entity player = drops.Player(float3(1, 0, 1));
    SetHealth(player, 100, 40);
    drops.DroppedSpecial(heal, float3(1.25f, 0, 1), HealKind);
    drops.world.Frame();
    EXPECT_EQ(Health(player), 100);
    // The first event is the item going away at its place. The second, at the origin, comes with
    // the heal being applied.
    EXPECT_EQ(Announced(), (std::vector<float3>{float3(1.25f, 0, 1), float3(0)}));
    EXPECT_TRUE(drops.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AfterDyingCleanupData>()).IsEmptyIgnoreFilter())
        << "freed once both finishers are done";
}

TEST_F(SpecialCollectables, AMagnetSendsEveryCollectableThatCanFlyFlying) {
    const Entity player = drops.Player();
    const Entity far = drops.Dropped<ExpCollectableCleanupTag>(drops.ExpTemplate(1), float3(40, 0, 0));
    const Entity otherBomb = drops.DroppedSpecial(bomb, float3(-30, 0, 0), BombKind);
    // It has no move tag at all, so the magnet must skip it and not add one.
    const Entity grounded = drops.Manager().CreateEntity<CollectableTag, Ecs::LocalTransform>();  // cannot fly
    drops.DroppedSpecial(magnet, float3(0, 0.4f, 0), MagnetKind);
    drops.world.Frame();

    // Distance does not matter: items 40 and 30 away are set moving, and other specials fly as
    // well as experience.
    EXPECT_TRUE(drops.world.IsEnabled<MoveStateTag>(far));
    EXPECT_TRUE(drops.world.IsEnabled<MoveStateTag>(otherBomb));
    EXPECT_FALSE(drops.Manager().HasComponent<MoveStateTag>(grounded));
    EXPECT_EQ(Announced(), (std::vector<float3>{float3(0, 0.4f, 0), float3(0)}));
    EXPECT_TRUE(drops.Manager().Exists(player));
}

TEST_F(SpecialCollectables, AMagnetAloneOnTheFieldIsStillAnnouncedTwice) {
    drops.Player(float3(3, 0, 3));
    drops.DroppedSpecial(magnet, float3(3, 0, 3.2f), MagnetKind);
    drops.world.Frame();
    // With no other item to pull, the magnet's effect has nothing to do, yet its event at the
    // origin still comes.
    EXPECT_EQ(Announced(), (std::vector<float3>{float3(3, 0, 3.2f), float3(0)}));
}

TEST_F(SpecialCollectables, ACaughtBombClearsTheCommonEnemiesAndItselfAndIsAnnouncedOnce) {
    drops.world.Add<Systems::EnemyAfterDyingSystem>();
    // Only the experience table has an entry; the gold and special tables are empty. The single
    // experience item counted at the end can therefore come only from the cleared enemy.
    drops.ExpTable({{{}, drops.ExpTemplate(1), 1}});
    drops.GoldTable({}, 1u);
    drops.SpecialTable({}, DropWorld::StateDrawing(99));
    drops.Player();
    // The last argument makes the enemy a common one; the tough enemy differs in that flag and
    // must survive.
    const Entity common = drops.LiveEnemy(float3(5, 0, 0), 1, true);
    const Entity tough = drops.LiveEnemy(float3(6, 0, 0), 1, false);
    const Entity resting = drops.DroppedSpecial(bomb, float3(20, 0, 0), BombKind);
    const Entity first = drops.DroppedSpecial(bomb, float3(0.3f, 0, 0), BombKind);
    // Two bombs caught in the same frame must both go, and the enemy they clear must still drop
    // its loot just once.
    const Entity second = drops.DroppedSpecial(bomb, float3(0, 0, 0.3f), BombKind);
    drops.world.Frame();

    for (Entity gone : {common, first, second}) EXPECT_FALSE(drops.Manager().Exists(gone));
    EXPECT_TRUE(drops.Manager().Exists(tough)) << "only common enemies are cleared";
    EXPECT_TRUE(drops.Manager().Exists(resting)) << "a bomb not yet caught clears nothing";
    EXPECT_FALSE(drops.world.IsEnabled<ActiveUltiBombTag>(resting));
    // One event for each caught bomb at its own place, with no second event at the origin as heals
    // and magnets have.
    EXPECT_EQ(Announced(), (std::vector<float3>{float3(0.3f, 0, 0), float3(0, 0, 0.3f)}));
    EXPECT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 1u) << "the cleared enemy dropped like a killed one";
}

TEST_F(SpecialCollectables, ABombIsArmedDuringAPauseToo) {
    drops.Player();
    const Entity e = drops.DroppedSpecial(bomb, float3(0.2f, 0, 0), BombKind);
    // Puts the bomb itself in the paused state; it must still be caught and gone within one frame.
    drops.world.SetEnabled<PauseStateTag>(e, true);
    drops.world.SetEnabled<PlayStateTag>(e, false);
    drops.world.Frame();
    EXPECT_FALSE(drops.Manager().Exists(e));
    EXPECT_EQ(items.Events.size(), 1u);
}

TEST_F(SpecialCollectables, WithoutAPlayerNothingIsCaughtAndACaughtHealWaitsForOne) {
    const Entity lying = drops.DroppedSpecial(heal, float3(0), HealKind);
    const Entity caught = drops.DroppedSpecial(heal, float3(0), HealKind);
    // Added by hand, since without a player nothing is caught. It has to be there before the
    // destroy call, because the cleanup component is what keeps the entity in the world with its
    // 90 points still to give.
    drops.Manager().AddComponentData(caught, HealCleanupData{{}, 90});
    drops.Manager().DestroyEntity(caught);  // caught in the frame the player went
    drops.world.Frame();
    EXPECT_FALSE(drops.world.IsEnabled<DestroyTag>(lying));
    EXPECT_TRUE(drops.Manager().HasComponent<HealCleanupData>(caught)) << "the heal waits";
    EXPECT_EQ(items.Events.size(), 1u) << "its pick-up is announced already";

    // The player stands 50 away from the other heal, so the rise from 10 to 100 can come only from
    // the one that waited.
    const Entity player = drops.Player(float3(50, 0, 0));
    SetHealth(player, 100, 10);
    drops.world.Frame();
    EXPECT_EQ(Health(player), 100);
    // Once the heal is applied its cleanup data is removed, and the entity finally disappears.
    EXPECT_FALSE(drops.Manager().Exists(caught));
    EXPECT_EQ(items.Events.size(), 2u);
}

TEST_F(SpecialCollectables, SpecialsRemovedUncaughtAreAnnouncedOnceAndDoNothing) {
    const Entity player = drops.Player();
    SetHealth(player, 100, 20);
    // Would start moving if the removed magnet still had its effect.
    const Entity far = drops.Dropped<ExpCollectableCleanupTag>(drops.ExpTemplate(1), float3(40, 0, 0));
    // All three lie 9 away from the player and are marked for destruction directly, so they go
    // without passing through a collecting system.
    for (Entity e : {drops.DroppedSpecial(heal, float3(9, 0, 0), HealKind), drops.DroppedSpecial(magnet, float3(-9, 0, 0), MagnetKind),
                     drops.DroppedSpecial(bomb, float3(0, 0, 9), BombKind)})
        drops.world.SetEnabled<DestroyTag>(e, true);
    drops.world.Frame();
    // Just one event each at its own place: the extra one at the origin belongs to an effect being
    // carried out, and here there is none.
    EXPECT_EQ(Announced(), (std::vector<float3>{float3(9, 0, 0), float3(-9, 0, 0), float3(0, 0, 9)}));
    EXPECT_EQ(Health(player), 20);
    EXPECT_FALSE(drops.world.IsEnabled<MoveStateTag>(far));
}

}  // namespace
