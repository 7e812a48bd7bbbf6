// The damage skills with the designer's own scene and templates: assets/Scenes/Game.json read,
// baked and run in the full game world, with the fire arrow, poison and thunder skills unlocked and
// filled as their picks leave them, and one guardian beside the player. A template that lacks what
// a skill writes, remains nobody finishes, or a skill body that outlives its fight would show here.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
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
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/AfterSkillDamageSystem.h"
#include "tests/support/GameSceneTest.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::SkillParticleType;
using Systems::AfterSkillDamageModel;

class SkillFight : public Tests::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        FixSeeds();
        world.GetExistingSystem<Systems::AfterSkillDamageSystem>()->OnSkillEffect.Add(
            Core::Delegate<void(AfterSkillDamageModel)>::FromCallable([this](AfterSkillDamageModel model) {
                ++(model.IsDamage ? hits : effects)[model.SkillType];
                if (model.SkillType == SkillParticleType::FireArrow && model.LastPosition != float3(0.0f)) ++arrowHits;
            }));
    }

    // Bakes seed every generator afresh; fixed seeds give the same spawns, drops and picks each run.
    void FixSeeds() {
        uint32_t seed = 1;
        for (Ecs::Entity e : Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<RandomData>()).ToEntityArray())
            Manager().SetComponentData(e, RandomData{{}, RandomGenerator::FromSeed(seed++)});
    }
    template <class Tag>
    Ecs::Entity SkillEntity() { return Manager().GetSingletonEntity<Tag>(); }

    // What a pick leaves on a skill entity: unlocked, in play, its level's values written.
    void Pick(Ecs::Entity skill, int32_t damage, float period) {
        Manager().SetComponentEnabled<UnlockedSkillTag>(skill, true);
        Manager().SetComponentEnabled<PlayStateTag>(skill, true);
        Manager().SetComponentEnabled<PauseStateTag>(skill, false);
        Manager().SetComponentData(skill, DamageData{{}, damage, damage});
        DamageTimeData time = Manager().GetComponentData<DamageTimeData>(skill);
        time.MinTime = time.MaxTime = period;
        Manager().SetComponentData(skill, time);
    }
    void PickEveryDamageSkill() {
        const Ecs::Entity fireArrow = SkillEntity<FireArrowSkillTag>();
        Pick(fireArrow, 1, 0.5f);
        Manager().SetComponentData(fireArrow, FireArrowSkillData{{}, 12, 1});
        Manager().SetComponentData(fireArrow, SkillFollowData{{}, 1.0f});

        const Ecs::Entity poison = SkillEntity<PoisonSkillTag>();
        Pick(poison, 1, 0.5f);
        const Ecs::Entity cloud = Manager().GetComponentData<PhysicsDataHolderData>(SkillEntity<PhysicsDataHolderData>()).Entity;
        Manager().SetComponentData(poison, PoisonSkillData{{}, cloud, true, 3.0f, 4.0f, 1});

        const Ecs::Entity thunder = SkillEntity<ThunderSkillTag>();
        Pick(thunder, 1, 0.5f);
        Manager().SetComponentData(thunder, ThunderSkillData{{}, 3.0f, 2, 0});

        // The first level's guardian, as the guardian skill places it on the player.
        const Ecs::Entity spawner = SkillEntity<GuardianSpawnerSkillTag>();
        const Ecs::Entity shape = Manager().GetBuffer<GuardianSpawnerBuffer>(spawner)[0].Entity;
        const Ecs::Entity guardian = Manager().Instantiate(shape);
        const Ecs::Entity player = Manager().GetSingletonEntity<PlayerTag>();
        Manager().SetComponentData(guardian, Manager().GetComponentData<Ecs::LocalTransform>(player));
        Manager().SetComponentData(guardian, DamageData{{}, 1, 1});
        Manager().SetComponentData(guardian, DamageTimeData{{}, 0.0f, 0.0f, 0.5f, 0.5f});
        Manager().SetComponentData(guardian, GuardianPropertieData{{}, 4.0f});
    }
    // The skills' fight bodies and what they leave, out of the templates.
    int SkillBodies() {
        return Count(Ecs::EntityQueryDesc().WithAll<SkillDyingDataCleanup>()) +
               Count(Ecs::EntityQueryDesc().WithAll<PhysicsSkillDamageData>()) +
               Count(Ecs::EntityQueryDesc().WithAll<GuardianSkillTag>()) +
               Count(Ecs::EntityQueryDesc().WithAll<PlayerProjectileTag>());
    }

    std::map<SkillParticleType, int> hits, effects;
    int arrowHits = 0;
};

TEST_F(SkillFight, EveryDamageSkillStrikesTheFightsEnemiesAndIsAnnounced) {
    RunFor(3.0f);
    ASSERT_GT(Count(Ecs::EntityQueryDesc().WithAll<EnemyTag>()), 0);
    PickEveryDamageSkill();
    RunFor(12.0f);

    EXPECT_GT(hits[SkillParticleType::FireArrow], 0) << "arrows fired and finished";
    EXPECT_GT(arrowHits, 0);
    EXPECT_GT(effects[SkillParticleType::Poison], 0) << "clouds dropped";
    EXPECT_GT(hits[SkillParticleType::Poison], 0) << "cloud ticks";
    EXPECT_GT(hits[SkillParticleType::Thunder], 0);
    EXPECT_GT(hits[SkillParticleType::Guardian], 0);
    EXPECT_EQ(Count(Ecs::EntityQueryDesc().WithAll<SkillDyingDataCleanup>().WithAbsent<Ecs::LocalTransform>()), 0)
        << "every skill's remains are finished in their frame";
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(SkillFight, TheSkillsFightBodiesGoWithTheSceneSoTheNextFightStartsWithoutThem) {
    RunFor(3.0f);
    PickEveryDamageSkill();
    RunFor(2.2f);
    ASSERT_GT(Count(Ecs::EntityQueryDesc().WithAll<PlayerProjectileTag, SkillDyingDataCleanup>()), 0);
    ASSERT_GT(Count(Ecs::EntityQueryDesc().WithAll<PhysicsSkillDamageData>()), 0);
    ASSERT_EQ(Count(Ecs::EntityQueryDesc().WithAll<GuardianSkillTag>()), 1);

    scenes.LoadScene("Game");
    EXPECT_EQ(SkillBodies(), 0);
    const int announced = hits[SkillParticleType::FireArrow] + hits[SkillParticleType::Guardian];
    RunFor(3.0f);
    EXPECT_EQ(SkillBodies(), 0) << "the new fight's skills are locked until picked";
    EXPECT_EQ(hits[SkillParticleType::FireArrow] + hits[SkillParticleType::Guardian], announced);
    EXPECT_FALSE(Manager().IsComponentEnabled<UnlockedSkillTag>(SkillEntity<FireArrowSkillTag>()));
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
