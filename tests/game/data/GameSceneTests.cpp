// The fight's own data: assets/Scenes/Game.json and the templates it names, read through the real
// loader and baked by the real baker, then run in the full game world. These tests guard the
// designer's numbers against the ways they can quietly break the fight: a kind that never attacks
// because its agent stops outside its reach, a shot that dies before it can reach the player, a
// drop tier without a table row, a spawn list whose waves turn easier.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationControl.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentSettings.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/enums/SkillParticleType.h"
#include "game/systems/spawning/EnemySpawnJob.h"
#include "tests/support/GameSceneTest.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::SkillParticleType;

class GameScene : public Tests::GameSceneTest {
protected:
    Ecs::Entity Spawner() { return Manager().GetSingletonEntity<EnemySpawnerTag>(); }
    std::vector<EnemyEntitiesBuffer> SpawnList() {
        auto list = Manager().GetBuffer<EnemyEntitiesBuffer>(Spawner());
        return {list.begin(), list.end()};
    }

    // Lines at warning level or above; a clean load and a clean fight log none.


};

TEST_F(GameScene, HoldsExactlyOneOfEverythingTheFightLooksUp) {
    const std::pair<const char*, Ecs::EntityQueryDesc> singles[] = {
        {"GameStateData", Ecs::EntityQueryDesc().WithAll<GameStateData>()},
        {"TargetTag", Ecs::EntityQueryDesc().WithAll<TargetTag>()},
        {"PlayerTag", Ecs::EntityQueryDesc().WithAll<PlayerTag>()},
        {"EnemySpawnerTag", Ecs::EntityQueryDesc().WithAll<EnemySpawnerTag, EnemyEntitiesBuffer>()},
        {"FirstTimeSpawnBuffer", Ecs::EntityQueryDesc().WithAll<FirstTimeSpawnBuffer>()},
        {"AttackLimbSpawnerTag", Ecs::EntityQueryDesc().WithAll<AttackLimbSpawnerTag, AttackLimbSpawnBuffer>()},
        {"LimbDataHolderTag", Ecs::EntityQueryDesc().WithAll<LimbDataHolderTag, LimbPositionBuffer>()},
        {"ExpCollectableDataHolderBuffer", Ecs::EntityQueryDesc().WithAll<ExpCollectableDataHolderBuffer>()},
        {"GoldCollectableRandomTag", Ecs::EntityQueryDesc().WithAll<GoldCollectableRandomTag, GoldCollectableDataHolderBuffer>()},
        {"UltiCollectableDataHolderTag", Ecs::EntityQueryDesc().WithAll<UltiCollectableDataHolderTag, UltiCollectableBuffer>()},
        {"PhysicsDataHolderData", Ecs::EntityQueryDesc().WithAll<PhysicsDataHolderData>()},
        {"GuardianSpawnerSkillTag", Ecs::EntityQueryDesc().WithAll<GuardianSpawnerSkillTag, GuardianSpawnerBuffer>()},
        {"FireArrowSkillTag", Ecs::EntityQueryDesc().WithAll<FireArrowSkillTag, SkillTag, SkillFollowData>()},
        {"PoisonSkillTag", Ecs::EntityQueryDesc().WithAll<PoisonSkillTag, SkillTag, DyingSpawnData>()},
        {"ThunderSkillTag", Ecs::EntityQueryDesc().WithAll<ThunderSkillTag, SkillTag, DyingSpawnData>()},
        // Melee enemies deal no damage at all unless a shield entity exists.
        {"ShieldSkillTag", Ecs::EntityQueryDesc().WithAll<ShieldSkillTag, SkillTag, SkillFollowData>()},
        {"DefenderSkillTag", Ecs::EntityQueryDesc().WithAll<DefenderSkillTag, SkillTag, SkillFollowData>()},
    };
    for (const auto& [name, desc] : singles) EXPECT_EQ(Count(desc), 1) << name;
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();

    const Ecs::Entity player = Manager().GetSingletonEntity<PlayerTag>();
    EXPECT_EQ(Manager().GetSingletonEntity<TargetTag>(), player);
    EXPECT_TRUE(Manager().HasComponent<Ecs::LocalTransform>(player));
    EXPECT_TRUE(Manager().HasComponent<TakeDamageBuffer>(player));
    EXPECT_GT(Manager().GetComponentData<HealthData>(player).CurrentHealth, 0.0f);
    EXPECT_GT(Manager().GetComponentData<PlayerCollectibleComponent>(player).CollectibleRange, 0.0f);
    EXPECT_FALSE(Manager().GetComponentData<Physics::PhysicsCollider>(player).IsTrigger);

    // Scene-side limbs name their kind by position in this list, and the guardian skill takes one
    // template per pick.
    EXPECT_EQ(Manager().GetSingletonBuffer<AttackLimbSpawnBuffer>().Length(), 5);
    EXPECT_EQ(Manager().GetSingletonBuffer<GuardianSpawnerBuffer>().Length(), 6);
}

TEST_F(GameScene, EveryEnemyKindCanReachAttackAndDrop) {
    const auto exp = Manager().GetSingletonBuffer<ExpCollectableDataHolderBuffer>();
    const auto gold = Manager().GetSingletonBuffer<GoldCollectableDataHolderBuffer>();
    const auto hasRow = [](const auto& table, int tier) {
        return std::any_of(table.begin(), table.end(), [tier](const auto& row) { return row.TypeIndex == tier; });
    };
    std::map<Ecs::Entity, std::pair<SkillParticleType, int>> kinds;

    for (const EnemyEntitiesBuffer& entry : SpawnList()) {
        const Ecs::Entity enemy = entry.Enemy;
        SCOPED_TRACE("spawn list Id " + std::to_string(entry.Id));
        ASSERT_TRUE(Manager().HasComponent<Ecs::TemplateTag>(enemy));
        EXPECT_GT(entry.Probability, 0.0f);
        for (const bool has : {Manager().HasComponent<EnemyTag>(enemy), Manager().HasComponent<MoveTag>(enemy),
                               Manager().HasComponent<DestroyTag>(enemy), Manager().HasComponent<AttackStateTag>(enemy),
                               Manager().HasComponent<MoveStateTag>(enemy), Manager().HasComponent<InRangeTag>(enemy),
                               Manager().HasComponent<PlayStateTag>(enemy), Manager().HasComponent<PauseStateTag>(enemy),
                               Manager().HasComponent<TakeDamageBuffer>(enemy),
                               Manager().HasComponent<Animation::AnimationControl>(enemy),
                               Manager().HasComponent<Navigation::AgentBody>(enemy)})
            EXPECT_TRUE(has);

        EXPECT_GT(Manager().GetComponentData<HealthData>(enemy).CurrentHealth, 0.0f);
        const DamageData damage = Manager().GetComponentData<DamageData>(enemy);
        EXPECT_TRUE(0 < damage.MinDamage && damage.MinDamage <= damage.MaxDamage);
        const DamageTimeData timing = Manager().GetComponentData<DamageTimeData>(enemy);
        EXPECT_TRUE(0.0f < timing.MinTime && timing.MinTime <= timing.MaxTime);
        EXPECT_GT(Manager().GetComponentData<AttackAnimationData>(enemy).SpeedFactor, 0.0f);
        EXPECT_FALSE(Manager().GetComponentData<Physics::PhysicsCollider>(enemy).IsTrigger);

        // An agent that comes to rest at or beyond its reach never switches to attacking.
        const float reach = Manager().GetComponentData<DamageRangeData>(enemy).AttackRange;
        const Navigation::AgentSettings agent = Manager().GetComponentData<Navigation::AgentSettings>(enemy);
        EXPECT_GT(agent.Speed, 0.0f);
        EXPECT_LT(agent.StoppingDistance, reach);

        const bool melee = Manager().HasComponent<MeleeAttackerTag>(enemy);
        ASSERT_NE(melee, Manager().HasComponent<RangeAttackerTag>(enemy));
        if (!melee) {
            const Ecs::Entity shot = Manager().GetComponentData<ProjectileEntityData>(enemy).Entity;
            EXPECT_TRUE(Manager().HasComponent<EnemyProjectileTag>(shot));
            EXPECT_TRUE(Manager().HasComponent<DirectProjectileTag>(shot));
            EXPECT_TRUE(Manager().HasComponent<DestroyTag>(shot));
            // Fired from the edge of its reach, the shot must still get to the player.
            const float flight = Manager().GetComponentData<MoveData>(shot).MoveSpeed *
                                 Manager().GetComponentData<LifeTimeData>(shot).MaxLifeTime;
            EXPECT_GT(flight, reach);
        }

        EXPECT_TRUE(hasRow(exp, entry.ExpTypeIndex)) << "tier " << entry.ExpTypeIndex << " drops no experience";
        EXPECT_TRUE(hasRow(gold, entry.ExpTypeIndex)) << "tier " << entry.ExpTypeIndex << " has no gold row";
        // Rows that share a template are one kind: they must die and drop alike.
        const auto [it, added] = kinds.try_emplace(enemy, entry.EnemyType, entry.ExpTypeIndex);
        EXPECT_EQ(it->second, std::make_pair(entry.EnemyType, entry.ExpTypeIndex));
    }

    // Every dying effect the game knows belongs to some kind, however many kinds the list holds.
    std::set<SkillParticleType> effects, dyingEffects;
    for (const auto& [enemy, kind] : kinds) effects.insert(kind.first);
    const Scenes::RegisteredEnum* names = Scenes::TypeRegistry::FindEnum(typeid(SkillParticleType));
    ASSERT_NE(names, nullptr);
    for (const auto& [name, value] : names->Values)
        if (name.starts_with("Dying") && name != "Dying") dyingEffects.insert(SkillParticleType(value));
    EXPECT_FALSE(dyingEffects.empty());
    EXPECT_EQ(effects, dyingEffects);
}

// Waves are replayed with the spawn job's own wave rule on the baked list, so a change to the
// rows' order, flags or DisableId chains is judged the way the fight will play it.
TEST_F(GameScene, LaterWavesNeverBringAnEasierMix) {
    std::vector<EnemyEntitiesBuffer> list = SpawnList();
    SpawnDynamicData dynamic = Manager().GetComponentData<SpawnDynamicData>(Spawner());
    // The tier of a kind's experience is the designer's own ranking of how hard it is.
    const auto meanTier = [&list] {
        float weight = 0.0f, tiers = 0.0f;
        for (const EnemyEntitiesBuffer& entry : list)
            if (entry.CanSpawn) {
                weight += entry.Probability;
                tiers += entry.Probability * float(entry.ExpTypeIndex);
            }
        return weight > 0.0f ? tiers / weight : 0.0f;
    };
    const auto enabled = [&list] {
        std::vector<int> ids;
        for (const EnemyEntitiesBuffer& entry : list)
            if (entry.CanSpawn) ids.push_back(entry.Id);
        return ids;
    };

    ASSERT_FALSE(list.empty());
    std::set<Ecs::Entity> kindsInList;
    for (const EnemyEntitiesBuffer& entry : list) {
        kindsInList.insert(entry.Enemy);
        if (!entry.CanSpawn) continue;
        EXPECT_EQ(entry.Enemy, list.front().Enemy) << "the opening wave is the first row's kind only";
    }
    std::set<Ecs::Entity> seen;
    std::vector<int> settled;
    float tier = meanTier();
    const float opening = tier;
    for (int wave = 1; wave <= 40; ++wave) {
        while (dynamic.WaveLevel < wave) Systems::EnemySpawnJob::CounterProcess(dynamic, list);
        ASSERT_FALSE(enabled().empty()) << "wave " << wave;
        EXPECT_GE(meanTier(), tier) << "wave " << wave;
        tier = meanTier();
        for (const EnemyEntitiesBuffer& entry : list)
            if (entry.CanSpawn) seen.insert(entry.Enemy);
        // Once every row has come up the mix must hold still rather than flicker between waves.
        if (wave == int(list.size())) settled = enabled();
        if (wave > int(list.size())) {
            EXPECT_EQ(enabled(), settled) << "wave " << wave;
        }
    }
    EXPECT_GT(tier, opening);
    EXPECT_EQ(seen, kindsInList) << "every kind comes up in some wave";
}

TEST_F(GameScene, TheFightSpawnsEnemiesWaveAfterWave) {
    const SpawnDynamicData start = Manager().GetComponentData<SpawnDynamicData>(Spawner());
    RunFor(20.0f);

    ASSERT_EQ(Count(Ecs::EntityQueryDesc().WithAll<TargetTag>()), 1) << "the player must outlive the opening";
    const SpawnDynamicData now = Manager().GetComponentData<SpawnDynamicData>(Spawner());
    EXPECT_GE(now.WaveLevel, 1);
    int spawned = now.CurrentCounter;
    for (int wave = 0, size = start.MaxCounter; wave < now.WaveLevel; ++wave, size = int(float(size) * 1.1f)) spawned += size;
    // Nothing fights back yet, so every spawn is alive; the warm-up copies below the arena are gone.
    const Ecs::EntityQuery enemies = Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>());
    EXPECT_GT(spawned, 10);
    EXPECT_EQ(enemies.CalculateEntityCount(), spawned);
    enemies.ForEach([](const Ecs::LocalTransform& transform, const EnemyTagCleanupData&) {
        EXPECT_GT(transform.Position.y, -50.0f);
    });
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
