/*
 * Follows collectables from lying near the player to the experience and gold events that a pick-up
 * raises. The collect systems catch what is in reach, DestroySystem removes it, and the
 * after-collected systems turn the remains into events and free them. The Collecting fixture tests
 * that chain with ready-made gems and coins, while the last test starts earlier, at an enemy's
 * death, and ends at the stored experience.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/containers/XpDataContainerSO.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/events/ExpCollectableEvent.h"
#include "game/events/GoldCollectableEvent.h"
#include "game/frontend/handlers/HandlerTypes.h"
#include "game/frontend/handlers/PlayerXpHandler.h"
#include "engine/scene/Resources.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/EnemyAfterDyingSystem.h"
#include "game/systems/damage/ExpCollectableAfterCollectedSystem.h"
#include "game/systems/damage/GoldCollectableAfterCollectedSystem.h"
#include "game/systems/damage/PlayerCollectSystem.h"
#include "game/systems/damage/PlayerGoldCollectSystem.h"
#include "game/systems/movement/MoverCollectableMovementSystem.h"
#include "game/systems/state/MoverCollectableStateChangerSystem.h"
#include "tests/game/systems/damage/BusRecorder.h"
#include "tests/game/systems/damage/DropWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::EventBuses;
using Tests::DropWorld;
using Entity = Ecs::Entity;

class Collecting : public ::testing::Test {
protected:
    void SetUp() override {
        drops.world.Add<Systems::PlayerCollectSystem>();
        drops.world.Add<Systems::PlayerGoldCollectSystem>();
        drops.world.Add<Systems::DestroySystem>();
        drops.world.Add<Systems::ExpCollectableAfterCollectedSystem>();
        drops.world.Add<Systems::GoldCollectableAfterCollectedSystem>();
        // Gems and coins are copied from these templates. Their different worths, 7 and 3, would
        // show up if one kind were announced with the other's value.
        gem = drops.ExpTemplate(7);
        coin = drops.GoldTemplate(3);
    }
    Entity Gem(float3 position) { return drops.Dropped<ExpCollectableCleanupTag>(gem, position); }
    Entity Coin(float3 position) { return drops.Dropped<GoldCollectableCleanupTag>(coin, position); }

    DropWorld drops;
    Entity gem, coin;
    // Both recorders listen for the whole test, so an event raised by mistake is caught even where
    // only the other kind is expected.
    Tests::BusRecorder<ExpCollectableEvent> xp;
    Tests::BusRecorder<GoldCollectableEvent> gold;
};

TEST_F(Collecting, ACollectableIsCaughtWithinHalfAUnitCountingHeight) {
    // Away from the origin and above the ground, so reach must be measured from the player and
    // include height. These coordinates and the 0.5 offsets are exact in float, which puts the
    // edge cases truly on the edge.
    const float3 player(2, 1, 3);
    drops.Player(player);
    struct Case {
        float3 offset;
        bool caught;
    };
    // The limit itself still counts. The diagonal cases rule out a check per axis: 0.3 on each
    // axis gives a distance of about 0.52 and is missed, while 0.2 gives about 0.35 and is caught.
    const Case cases[] = {
        {{0.5f, 0, 0}, true},        {{0.5001f, 0, 0}, false}, {{0, 0.5f, 0}, true},       {{0, 0.51f, 0}, false},
        {{0, 0, -0.5f}, true},       {{0.3f, 0.3f, 0.3f}, false}, {{0.2f, 0.2f, 0.2f}, true}, {{0, 0, 0}, true},
    };
    std::vector<Entity> gems, coins;
    for (const Case& c : cases) {
        gems.push_back(Gem(player + c.offset));
        coins.push_back(Coin(player + c.offset));
    }
    drops.world.Frame();

    // Counted from the table, so a new case needs no change further down; the present rows give 5
    // of 8.
    size_t caught = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        caught += cases[i].caught ? 1 : 0;
        EXPECT_EQ(drops.Manager().Exists(gems[i]), !cases[i].caught);
        EXPECT_EQ(drops.Manager().Exists(coins[i]), !cases[i].caught);
    }
    ASSERT_EQ(xp.Events.size(), caught);
    ASSERT_EQ(gold.Events.size(), caught);
    // The first row is a caught one, so the first event belongs to it; moving a missed row to the
    // top would break this line.
    EXPECT_EQ(xp.Events[0].LastPosition, player + float3(0.5f, 0, 0)) << "where it was caught";
    EXPECT_EQ(xp.Events[0].XpValue, 7);
    EXPECT_EQ(xp.Events[0].CollectableType, Enums::SoundType::ExperienceCollect);
    EXPECT_EQ(gold.Events[0].GoldValue, 3);
    EXPECT_EQ(gold.Events[0].CollectableType, Enums::SoundType::GoldCollect);
}

TEST_F(Collecting, APauseDoesNotStopAPickUp) {
    drops.Player();
    const Entity e = Gem(float3(0.1f, 0, 0));
    // The two tags are separate switches, so a real pause needs one turned on and the other off.
    drops.world.SetEnabled<PauseStateTag>(e, true);
    drops.world.SetEnabled<PlayStateTag>(e, false);
    drops.world.Frame();
    EXPECT_FALSE(drops.Manager().Exists(e));
    EXPECT_EQ(xp.Events.size(), 1u);
}

TEST_F(Collecting, WithoutAPlayerNothingIsCaught) {
    // Placed at the origin on purpose: if a missing player were taken to stand at zero, this gem
    // would be caught.
    const Entity e = Gem(float3(0));
    drops.world.Frame();
    EXPECT_TRUE(drops.Manager().Exists(e));
    EXPECT_FALSE(drops.world.IsEnabled<DestroyTag>(e));
    EXPECT_TRUE(xp.Events.empty());
}

TEST_F(Collecting, CollectablesRemovedUncaughtAreAnnouncedWorthNothingAtTheOrigin) {
    drops.Player();
    // Marked directly, without passing through a collect system, as any other removal would do it.
    for (Entity e : {Gem(float3(9, 0, 9)), Coin(float3(-9, 0, 9))}) drops.world.SetEnabled<DestroyTag>(e, true);
    drops.world.Frame();
    ASSERT_EQ(xp.Events.size(), 1u);
    ASSERT_EQ(gold.Events.size(), 1u);
    // The gem is worth 7 and lay at (9, 0, 9), yet the event carries zeros: worth and place are
    // announced only for a real pick-up. Listeners must therefore accept events worth nothing.
    EXPECT_EQ(xp.Events[0].XpValue, 0);
    EXPECT_EQ(xp.Events[0].LastPosition, float3(0));
    EXPECT_EQ(gold.Events[0].GoldValue, 0);
    EXPECT_TRUE(drops.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AfterDyingCleanupData>()).IsEmptyIgnoreFilter())
        << "the remains are freed";
}

TEST_F(Collecting, AHandlerMayChangeTheWorldWhileThePickUpsAreAnnounced) {
    drops.Player();
    Tests::BusRecorder<ExpCollectableEvent> spawning([&](const ExpCollectableEvent&) {
        // Creating an entity and then adding a component changes the world's structure in the
        // middle of the announcements, which must not cost any of the four events.
        const Entity e = drops.Manager().CreateEntity<CollectableTag, Ecs::LocalTransform>();
        drops.Manager().AddComponent<MoveTag>(e);
    });
    for (int i = 0; i < 4; ++i) Gem(float3(0.1f * float(i), 0, 0));
    drops.world.Frame();
    EXPECT_EQ(spawning.Events.size(), 4u);
    // One new entity for each event; the gems themselves have been removed by now.
    EXPECT_EQ(drops.Live<MoveTag>().size(), 4u);
}

// Builds its own world because it needs the enemy, flight and state systems that the fixture
// leaves out.
TEST(CollectRoad, AKillReachesTheExperienceContainerThroughDropFlightAndPickUp) {
    Handlers::RegisterHandlerTypes();
    DropWorld drops;
    drops.world.Add<Systems::DestroySystem>();
    drops.world.Add<Systems::EnemyAfterDyingSystem>();
    drops.world.Add<Systems::MoverCollectableStateChangerSystem>();
    drops.world.Add<Systems::MoverCollectableMovementSystem>();
    drops.world.Add<Systems::PlayerCollectSystem>();
    drops.world.Add<Systems::ExpCollectableAfterCollectedSystem>();
    const Entity player = drops.Player(float3(0, 1.5f, 0));
    drops.Manager().AddComponentData(player, PlayerCollectibleComponent{{}, 3.0f});
    const Entity gem = drops.ExpTemplate(4);
    drops.world.SetEnabled<PauseStateTag>(gem, false);  // the first-game start would have put it into play
    drops.ExpTable({{{}, gem, 1}});
    // With the gold and special tables empty, the gem is the only thing this kill can drop.
    drops.GoldTable({}, 1u);
    drops.SpecialTable({}, DropWorld::StateDrawing(99));
    // The enemy stands about 1.92 units from the player, well outside the catching distance of
    // 0.5, so the gem has to travel before it can be picked up.
    const Entity enemy = drops.LiveEnemy(float3(1.2f, 0, 0), 1);
    // Must exist before the gem is caught, because it carries the event's value into the
    // container.
    Handlers::PlayerXpHandler handler;
    const auto container = Scenes::Resources::Load<DataContainers::XpDataContainerSO>(Helpers::ConstHelper::PlayerXpContainerPath);
    Tests::BusRecorder<ExpCollectableEvent> xp;

    // The kill is made by marking the enemy; no damage system takes part.
    drops.world.SetEnabled<DestroyTag>(enemy, true);
    drops.world.Frame();
    ASSERT_EQ(drops.Live<ExpCollectableCleanupTag>().size(), 1u) << "dropped in the frame of the kill";
    // Allows up to ten frames for the flight and stops at the first event, so the test does not
    // depend on the exact speed.
    for (int frame = 0; frame < 10 && xp.Events.empty(); ++frame) drops.world.Frame();
    ASSERT_EQ(xp.Events.size(), 1u);
    // 4 is the worth of the single gem, so this also relies on the container starting at 0.
    EXPECT_EQ(container->CurrentXp(), 4);
    drops.world.Frame();
    EXPECT_EQ(xp.Events.size(), 1u);
    EXPECT_TRUE(drops.Live<ExpCollectableCleanupTag>().empty());
}

}  // namespace
