/*
 * Builds small entity worlds by hand and checks the figures FightReport::Read takes from them. A
 * spawner makes a world count as a fight; enemies, a target and templates are then added to see
 * what enters the count, the distances and the tally by kind. Read is called again after the world
 * changes, and each result is tested for presence before its fields are used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "game/FightReport.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/SpawnerComponents.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

// Gives an enemy only its tag and position. The kind is a separate component, added by the test
// that tallies kinds.
Ecs::Entity Enemy(Ecs::EntityManager& manager, float3 position) {
    const Ecs::Entity enemy = manager.CreateEntity();
    manager.AddComponent<EnemyTag>(enemy);
    manager.AddComponentData(enemy, Ecs::LocalTransform::FromPosition(position));
    return enemy;
}

// Distances are measured on the ground: heights differ a lot here, so a distance through the air
// would show, and both figures are pinned from above and below.
TEST(FightReport, MeasuresTheClosestPairAndTheMeanDistanceToTheTargetOnTheGround) {
    Ecs::EntityManager manager;
    EXPECT_FALSE(FightReport::Read(manager)) << "no spawner, no fight";

    // Two spawners at different levels: the report has to give wave 3, the higher level 2 counted
    // from 1, where the level 0 spawner alone would give 1.
    for (const int waveLevel : {2, 0}) {
        const Ecs::Entity spawner = manager.CreateEntity();
        manager.AddComponent<EnemySpawnerTag>(spawner);
        SpawnDynamicData dynamic;
        dynamic.WaveLevel = waveLevel;
        manager.AddComponentData(spawner, dynamic);
    }
    const Ecs::Entity target = manager.CreateEntity();
    manager.AddComponent<TargetTag>(target);
    // The target stands 2 above the ground. The enemy at (3, 0, 4) is 5 away on the ground but
    // about 5.39 through the air.
    manager.AddComponentData(target, Ecs::LocalTransform::FromPosition({0, 2, 0}));
    Enemy(manager, {3, 0, 4});
    const auto one = FightReport::Read(manager);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->Wave, 3);
    EXPECT_EQ(one->Enemies, 1);
    EXPECT_EQ(one->ClosestEnemies, 0.0f) << "one enemy has no pair";
    EXPECT_NEAR(one->MeanTargetDistance, 5.0f, 1e-5f);

    // On the ground this one is 1.5 from the first enemy and the square root of 39.25 from the
    // target; its height of 9 would make the pair about 9.12 apart. The next enemy is 10 from the
    // target and more than 9 from both others.
    Enemy(manager, {3, 9, 5.5f});
    Enemy(manager, {-6, 0, 8});
    // A template is no enemy, however close it stands.
    const Ecs::Entity pattern = Enemy(manager, {3.1f, 0, 4});
    // Counted as an enemy, it would bring the closest pair down to 0.1 and the count to 4.
    manager.AddComponent<Ecs::TemplateTag>(pattern);

    const auto three = FightReport::Read(manager);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->Enemies, 3);
    EXPECT_NEAR(three->ClosestEnemies, 1.5f, 1e-5f);
    EXPECT_NEAR(three->MeanTargetDistance, (5.0f + std::sqrt(39.25f) + 10.0f) / 3.0f, 1e-5f);
}

TEST(FightReport, CountsTheEnemiesAliveByKindLeavingOutTemplates) {
    using Enums::SkillParticleType;
    Ecs::EntityManager manager;
    const Ecs::Entity spawner = manager.CreateEntity();
    manager.AddComponent<EnemySpawnerTag>(spawner);
    // Without a spawner Read would return nothing. There is no target in this world, and a report
    // is still expected.
    manager.AddComponentData(spawner, SpawnDynamicData{});
    const auto kinded = [&manager](SkillParticleType type) {
        const Ecs::Entity enemy = Enemy(manager, {0, 0, 0});
        EnemyTagCleanupData kind;
        kind.ParticleType = type;
        manager.AddComponentData(enemy, kind);
        return enemy;
    };
    for (int i = 0; i < 3; ++i) kinded(SkillParticleType::DyingGolem);
    kinded(SkillParticleType::DyingCrabs);
    // The turtle has a kind like the others, so only the template tag can keep it out.
    manager.AddComponent<Ecs::TemplateTag>(kinded(SkillParticleType::DyingTurtle));

    const auto report = FightReport::Read(manager);
    ASSERT_TRUE(report);
    // Comparing whole vectors checks the order too: crabs come first although the golems were
    // created earlier. The turtle has no entry at all, not one with a count of 0.
    const std::vector<std::pair<SkillParticleType, int>> expected = {{SkillParticleType::DyingCrabs, 1},
                                                                     {SkillParticleType::DyingGolem, 3}};
    EXPECT_EQ(report->EnemiesByKind, expected);
}

}  // namespace
