// The fight's drops with the designer's own tables and templates: assets/Scenes/Game.json read,
// baked and run in the full game world. Kills that drop nothing, drops that can never be caught,
// or a pick-up that stops a command playback would show here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/events/ExpCollectableEvent.h"
#include "game/events/GoldCollectableEvent.h"
#include "game/events/ItemCollectableEvent.h"
#include "game/events/SkillParticleTriggerEvent.h"
#include "tests/game/systems/damage/BusRecorder.h"
#include "tests/support/GameSceneTest.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class FightDrops : public Tests::GameSceneTest {
protected:

};

TEST_F(FightDrops, KilledEnemiesDropAndEveryDropIsCaughtOnThePlayer) {
    // The recorders are created before the fight runs, so they hear its events from the first
    // frame. The death count below therefore also includes deaths announced during the 12 seconds.
    Tests::BusRecorder<EventBuses::SkillParticleTriggerEvent> deaths;
    Tests::BusRecorder<EventBuses::ExpCollectableEvent> xp;
    Tests::BusRecorder<EventBuses::GoldCollectableEvent> gold;
    Tests::BusRecorder<EventBuses::ItemCollectableEvent> items;
    RunFor(12.0f);
    const std::vector<Ecs::Entity> enemies = All(Ecs::EntityQueryDesc().WithAll<EnemyTag>());
    // Guards against an empty fight, in which the later equalities would hold as 0 equals 0.
    ASSERT_GT(enemies.size(), 5u);
    // Enabling the tag starts the removal directly, so no damage has to be dealt; the single frame
    // that follows must produce both the death events and the drops.
    for (Ecs::Entity enemy : enemies) Manager().SetComponentEnabled<DestroyTag>(enemy, true);
    RunFor(Frame);

    EXPECT_EQ(deaths.Events.size(), enemies.size());
    const std::vector<Ecs::Entity> drops = All(Ecs::EntityQueryDesc().WithAll<CollectableTag, Ecs::LocalTransform>());
    // Requiring LocalTransform counts drops that still stand in the world, not remains that have
    // kept just their cleanup components.
    const size_t experience = All(Ecs::EntityQueryDesc().WithAll<ExpCollectableCleanupTag, Ecs::LocalTransform>()).size();
    EXPECT_EQ(experience, enemies.size()) << "every kind has an experience row";
    const size_t coins = All(Ecs::EntityQueryDesc().WithAll<GoldCollectableCleanupTag, Ecs::LocalTransform>()).size();
    const size_t specials = All(Ecs::EntityQueryDesc().WithAll<AfterDyingUltiCleanupTag, Ecs::LocalTransform>()).size();
    // Experience, coins and specials must add up to all drops, so a drop of none of these kinds,
    // or one counted twice, shows here.
    EXPECT_EQ(experience + coins + specials, drops.size());

    // Lay every drop on the player: each is caught in the next frame and announced once.
    const float3 player = Manager().GetComponentData<Ecs::LocalTransform>(Manager().GetSingletonEntity<PlayerTag>()).Position;
    for (Ecs::Entity drop : drops) Manager().SetComponentData(drop, Ecs::LocalTransform::FromPosition(player));
    RunFor(3 * Frame);
    EXPECT_TRUE(All(Ecs::EntityQueryDesc().WithAll<CollectableTag>()).empty());
    EXPECT_EQ(xp.Events.size(), experience);
    EXPECT_EQ(gold.Events.size(), coins);
    // Only a lower bound: each special must be announced, but further item events are allowed.
    EXPECT_GE(items.Events.size(), specials);
    for (const auto& e : xp.Events) EXPECT_GT(e.XpValue, 0);
    for (const auto& e : gold.Events) EXPECT_GT(e.GoldValue, 0);
    // An entity that still has its cleanup data but no transform is one whose removal was never
    // finished.
    EXPECT_TRUE(All(Ecs::EntityQueryDesc().WithAll<AfterDyingCleanupData>().WithAbsent<Ecs::LocalTransform>()).empty())
        << "no remains are left behind";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
