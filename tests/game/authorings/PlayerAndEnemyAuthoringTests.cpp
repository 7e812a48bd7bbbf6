/*
 * Checks how authorings for the player, enemies and the first spawner combine on one object and
 * what state the baked entities start in. Player tests place objects directly and look the entity
 * up by tag, while enemy and spawner tests register templates, list them on a placed spawner and
 * read the entities back from its FirstTimeSpawnBuffer. One test expects the bake to fail and
 * compares the error text instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/authorings/AfterDyingAuthoring.h"
#include "game/authorings/CommonEnemyAuthoring.h"
#include "game/authorings/DamageableAuthoring.h"
#include "game/authorings/EnemyAuthoring.h"
#include "game/authorings/PlayerAuthoring.h"
#include "game/authorings/PlayerCollectibleAuthoring.h"
#include "game/authorings/SpawnAndDestroyAllAuthoring.h"
#include "game/authorings/TargetAuthoring.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/SpawnerComponents.h"
#include "tests/game/authorings/BakingFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Authorings;
using Tests::BakingFixture;

class PlayerAndEnemyAuthorings : public BakingFixture {};

TEST_F(PlayerAndEnemyAuthorings, ThePlayerIsAssembledOnOneMovableEntityThatStartsNew) {
    // Four authorings sit on the same object, and the checks below read all their data from the
    // single entity carrying PlayerTag.
    Scenes::SceneObject& player = Object("Player");
    player.AddComponent<PlayerAuthoring>();
    player.AddComponent<PlayerCollectibleAuthoring>();
    player.AddComponent<DamageableAuthoring>();
    player.AddComponent<TargetAuthoring>();
    // A second object carries the collectible authoring alone with its range changed to 12.5,
    // while the player keeps the default of 3. Together they test both the default and the
    // setting.
    Place<PlayerCollectibleAuthoring>("Tuned").CollectibleRange = 12.5f;
    Bake();

    const Ecs::Entity e = Single<PlayerTag>();
    EXPECT_TRUE(Has<TargetTag>(e));
    EXPECT_EQ(Get<HealthData>(e).CurrentHealth, 100.0f);
    EXPECT_EQ(Get<PlayerCollectibleComponent>(e).CollectibleRange, 3.0f);
    EXPECT_TRUE(Enabled<PlayStateTag>(e));
    EXPECT_TRUE(Enabled<PauseStateTag>(e));
    EXPECT_TRUE(Movable(e));
    // Its cleanup tag is added when it dies, not at baking.
    EXPECT_FALSE(Has<PlayerCleanupTag>(e));

    // Excluding PlayerTag filters out the player, which has a collectible range too, and leaves
    // the tuned object as the one match.
    const auto ranges =
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerCollectibleComponent>().WithAbsent<PlayerTag>())
            .ToEntityArray();
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(Get<PlayerCollectibleComponent>(ranges[0]).CollectibleRange, 12.5f);
}

TEST_F(PlayerAndEnemyAuthorings, AnEnemyTemplateWalksIsInRangeAndStartsNewWithItsHitOffset) {
    DefineTemplate("Enemies/Crab", [](Scenes::SceneObject& root) {
        root.AddComponent<EnemyAuthoring>().Offset = float3(0, 1.5f, 0.25f);
        root.AddComponent<CommonEnemyAuthoring>();
    });
    // The golem is the control case: with no offset set it has to bake to zero, and without
    // CommonEnemyAuthoring it must not get CommonEnemyTag.
    DefineTemplate("Enemies/Golem", [](Scenes::SceneObject& root) { root.AddComponent<EnemyAuthoring>(); });
    Place<SpawnAndDestroyAllAuthoring>("Spawner").Templates = {{"Enemies/Crab"}, {"Enemies/Golem"}};
    Bake();

    // One spawner is placed, so Single can find it by its buffer. Rows keep the order of
    // Templates, which makes index 0 the crab and index 1 the golem.
    const auto group = manager.GetBuffer<FirstTimeSpawnBuffer>(Single<FirstTimeSpawnBuffer>());
    ASSERT_EQ(group.Length(), 2);
    const Ecs::Entity crab = group[0].Entity, golem = group[1].Entity;
    for (const Ecs::Entity e : {crab, golem}) {
        EXPECT_TRUE(Has<Ecs::TemplateTag>(e));
        EXPECT_TRUE(Has<EnemyTag>(e));
        EXPECT_TRUE(Enabled<InRangeTag>(e));
        EXPECT_TRUE(Enabled<MoveTag>(e));
        EXPECT_TRUE(Enabled<PlayStateTag>(e));
        EXPECT_TRUE(Enabled<PauseStateTag>(e));
        EXPECT_TRUE(Movable(e));
        // Cleanup records are the spawner's to add on each copy.
        EXPECT_FALSE(Has<EnemyTagCleanupData>(e));
        EXPECT_FALSE(Has<AfterDyingCleanupData>(e));
    }
    EXPECT_EQ(Get<EnemyOffsetData>(crab).Offset, float3(0, 1.5f, 0.25f));
    EXPECT_EQ(Get<EnemyOffsetData>(golem).Offset, float3(0));
    EXPECT_TRUE(Has<CommonEnemyTag>(crab));
    EXPECT_FALSE(Has<CommonEnemyTag>(golem));
}

TEST_F(PlayerAndEnemyAuthorings, TheFirstGameSpawnerListsItsTemplatesInOrderWithoutATransform) {
    for (const char* path : {"Limbs/Arm", "Limbs/Leg"})
        DefineTemplate(path, [](Scenes::SceneObject& root) { root.AddComponent<AfterDyingAuthoring>(); });
    // A repeated template is copied twice but baked once.
    Place<SpawnAndDestroyAllAuthoring>("FirstGame").Templates = {{"Limbs/Leg"}, {"Limbs/Arm"}, {"Limbs/Leg"}};
    // This spawner gets no templates, to show that an empty list bakes to an empty buffer rather
    // than an error.
    Place<SpawnAndDestroyAllAuthoring>("Nothing");
    Bake();

    const auto spawners = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<FirstTimeSpawnBuffer>()).ToEntityArray();
    ASSERT_EQ(spawners.size(), 2u);
    // The query result is expected in placement order, FirstGame before Nothing. The lengths 3 and
    // 0 would expose a swap.
    const auto list = manager.GetBuffer<FirstTimeSpawnBuffer>(spawners[0]);
    ASSERT_EQ(list.Length(), 3);
    // The rows are Leg, Arm, Leg, so entries 0 and 2 share one entity and entry 1 differs.
    EXPECT_EQ(list[0].Entity, list[2].Entity);
    EXPECT_NE(list[0].Entity, list[1].Entity);
    for (const auto& item : list) {
        EXPECT_TRUE(Has<Ecs::TemplateTag>(item.Entity));
        EXPECT_TRUE(Movable(item.Entity));
    }
    // Counting template entities across the whole bake gives 2 for three rows, because a repeated
    // path adds no second entity.
    EXPECT_EQ(manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Ecs::TemplateTag>().WithTemplates())
                  .CalculateEntityCount(),
              2);
    EXPECT_EQ(manager.GetBuffer<FirstTimeSpawnBuffer>(spawners[1]).Length(), 0);
    for (const Ecs::Entity e : spawners) EXPECT_TRUE(NoTransform(e));
}

TEST_F(PlayerAndEnemyAuthorings, AnEmptyFirstGameTemplateIsRefusedByItsPosition) {
    DefineTemplate("Limbs/Arm", [](Scenes::SceneObject& root) { root.AddComponent<AfterDyingAuthoring>(); });
    // The first row is valid and the second names nothing, so the message has to point at index 1,
    // counted from zero. An empty entry is refused even though an empty list is accepted.
    Place<SpawnAndDestroyAllAuthoring>("FirstGame").Templates = {{"Limbs/Arm"}, {}};
    EXPECT_EQ(BakeError(), "SpawnAndDestroyAllAuthoring on 'FirstGame': Templates[1] names no template");
}

}  // namespace
