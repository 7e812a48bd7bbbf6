/*
 * Drives the poison and thunder skill systems frame by frame in a small ECS world and checks what
 * a skill leaves behind when its period runs out. Poison copies a cloud template onto a drawn
 * enemy and hurts nobody by itself, while thunder writes hits straight into the buffers of the
 * enemies it draws. Both announce themselves through messenger entities that carry a damage
 * report. The builders give a skill a fixed random seed, so the tests can name exact generator
 * states and enemy indices. A frame lasts 1/30 second, so a period of 0.05 runs out on the second
 * one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/PoisonSkillDamageSystem.h"
#include "game/systems/damage/ThunderDamageSystem.h"
#include "tests/game/systems/damage/SkillDamageWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::SkillParticleType;

class PoisonAndThunder : public Tests::SkillDamageWorld, public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::PoisonSkillDamageSystem>();
        world.Add<Systems::ThunderDamageSystem>();
        // The skills don't update without the PlayerTag singleton, so the player must exist before
        // a test counts frames.
        Player();
    }
    // As DamageAreas/PoisonCloud bakes: a skill damage carrier with its own messenger for the ticks.
    Ecs::Entity CloudTemplate() {
        // PhysicsDamageData times how long the cloud lives and PhysicsSkillDamageData holds its
        // ticks, so a copy needs both.
        const Ecs::Entity e = Manager().CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, PhysicsDamageData,
                                                     PlayerPhysicsDamageTag, PhysicsSkillDamageData, DestroyTag>();
        Manager().AddComponentData(e, DyingSpawnData{{}, MessengerTemplate()});
        return e;
    }
    Ecs::Entity Poison(float period, int32_t damage, uint32_t seed = 123456789u) {
        const Ecs::Entity skill = Skill<PoisonSkillTag>(period, damage, seed);
        Manager().AddComponentData(skill, DyingSpawnData{{}, MessengerTemplate()});
        // The numbers come back on the drop: 2.5 as the cloud's scale, 4.0 as its lifetime and 3
        // as the reported level.
        Manager().AddComponentData(skill, PoisonSkillData{{}, CloudTemplate(), true, 2.5f, 4.0f, 3});
        return skill;
    }
    Ecs::Entity Thunder(float period, int32_t damage, int32_t count, uint32_t seed = 2463534242u) {
        const Ecs::Entity skill = Skill<ThunderSkillTag>(period, damage, seed);
        Manager().AddComponentData(skill, DyingSpawnData{{}, MessengerTemplate()});
        Manager().AddComponentData(skill, ThunderSkillData{{}, 6.0f, count, 0});
        return skill;
    }
    std::vector<Ecs::Entity> Enemies(int count) {
        std::vector<Ecs::Entity> enemies;
        // Enemy i stands at (10i, 0, -i), so no two share a position and a reported position names
        // exactly one enemy.
        for (int i = 0; i < count; ++i) enemies.push_back(Enemy(float3(float(10 * i), 0.0f, float(-i)), false));
        return enemies;
    }
    std::vector<Ecs::Entity> Clouds() {
        // Entities with a TemplateTag don't match the query, so the cloud template itself isn't
        // counted.
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PhysicsSkillDamageData>()).ToEntityArray();
    }
    uint32_t Generator(Ecs::Entity skill) { return world.Get<RandomData>(skill).Random.State; }
    std::vector<size_t> HitCounts(const std::vector<Ecs::Entity>& enemies) {
        std::vector<size_t> counts;
        for (Ecs::Entity enemy : enemies) counts.push_back(Hits(enemy).size());
        return counts;
    }
};

TEST_F(PoisonAndThunder, APoisonDropPutsACloudAndItsAnnouncementOnTheDrawnEnemy) {
    const std::vector<Ecs::Entity> enemies = Enemies(7);
    const Ecs::Entity poison = Poison(0.05f, 9);
    world.Frame();
    EXPECT_TRUE(Clouds().empty());
    world.Frame();

    // The first draw of 123456789 over seven enemies is 0; the generator has stepped once.
    const float3 at = world.Get<Ecs::LocalTransform>(enemies[0]).Position;
    // The high 32 bits of 123456789 * 7 = 864197523 give index 0, while the stepped state would
    // give 4, so the enemy is picked with the state from before the step.
    EXPECT_EQ(Generator(poison), 2714967881u);
    // The timer goes back to zero at 2/30 and doesn't carry over the part by which it passed 0.05.
    EXPECT_EQ(Timer(poison), 0.0f);
    const std::vector<Ecs::Entity> clouds = Clouds();
    ASSERT_EQ(clouds.size(), 1u);
    const auto transform = world.Get<Ecs::LocalTransform>(clouds[0]);
    EXPECT_EQ(transform.Position, at);
    EXPECT_EQ(transform.Rotation, Math::Identity());
    EXPECT_EQ(transform.Scale, 2.5f);
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(clouds[0]));
    // The two components run separate clocks: this one goes up to 1.0, while the cloud's own life
    // below goes up to 4.0. The 9 damage sits here alone.
    const auto ticks = world.Get<PhysicsSkillDamageData>(clouds[0]);
    EXPECT_EQ(ticks.Damage, 9.0f);
    EXPECT_TRUE(ticks.IsContinueDamage);
    EXPECT_EQ(ticks.MaxLifeTime, 1.0f);
    EXPECT_EQ(ticks.CurrentLifeTime, 0.0f);
    EXPECT_EQ(ticks.SkillType, SkillParticleType::Poison);
    const auto life = world.Get<PhysicsDamageData>(clouds[0]);
    EXPECT_EQ(life.Damage, 0.0f) << "the plain carrier road only times the cloud";
    EXPECT_TRUE(life.IsContinueDamage);
    EXPECT_EQ(life.MaxLifeTime, 4.0f);
    EXPECT_EQ(life.CurrentLifeTime, 0.0f);
    for (Ecs::Entity enemy : enemies) EXPECT_TRUE(Hits(enemy).empty()) << "a drop hurts nobody";

    const std::vector<Ecs::Entity> reporters = Reporters();
    ASSERT_EQ(reporters.size(), 1u);
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(reporters[0]).Position, at);
    const auto report = world.Get<SkillDyingDataCleanup>(reporters[0]);
    EXPECT_EQ(report.SkillType, SkillParticleType::Poison);
    EXPECT_EQ(report.Level, 3);
    EXPECT_EQ(report.Damage, 9);
    // The drop itself dealt nothing, so isDamage is false; a thunder report, which goes with a hit
    // already written, has it true.
    EXPECT_FALSE(report.isDamage);
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(reporters[0]).LastPosition, at);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(reporters[0])) << "gone in this frame's presentation phase";
}

TEST_F(PoisonAndThunder, ThunderStrikesTheDrawnEnemiesAtOnceAndOneEnemyMayBeStruckAgain) {
    const std::vector<Ecs::Entity> enemies = Enemies(5);
    const Ecs::Entity thunder = Thunder(0.05f, 14, 3);
    world.Frame();
    world.Frame();
    // Draws of 2463534242 over five enemies: 2, 0, 2, then 2, 2, 4.
    EXPECT_EQ(HitCounts(enemies), (std::vector<size_t>{1, 0, 2, 0, 0}));
    // An enemy stays in the draw after it is struck. Enemy 2 is drawn twice and takes two separate
    // hits of 14, not one of 28.
    EXPECT_EQ(Hits(enemies[2]), (std::vector<float>{14.0f, 14.0f}));
    EXPECT_EQ(Generator(thunder), 2064144800u);

    std::vector<float3> struck;
    for (Ecs::Entity messenger : Reporters()) {
        const auto report = world.Get<SkillDyingDataCleanup>(messenger);
        EXPECT_EQ(report.SkillType, SkillParticleType::Thunder);
        EXPECT_EQ(report.Damage, 14);
        EXPECT_TRUE(report.isDamage);
        const float3 at = world.Get<AfterDyingCleanupData>(messenger).LastPosition;
        EXPECT_EQ(world.Get<Ecs::LocalTransform>(messenger).Position, at);
        struck.push_back(at);
    }
    const auto place = [&](int i) { return world.Get<Ecs::LocalTransform>(enemies[size_t(i)]).Position; };
    EXPECT_EQ(struck, (std::vector<float3>{place(2), place(0), place(2)})) << "in draw order";

    world.Frame();
    world.Frame();
    // The buffers aren't emptied between frames, so the draws 2, 2, 4 add to the first strike:
    // enemy 2 goes from two hits to four and enemy 4 gets its first.
    EXPECT_EQ(HitCounts(enemies), (std::vector<size_t>{1, 0, 4, 0, 1}));
}

TEST_F(PoisonAndThunder, OneEnemyStruckThreeTimesTakesThreeHitsAndThreeMessengers) {
    const Ecs::Entity enemy = Enemy({3, 0, 4});
    // With a single enemy the index can only be 0, so all three draws land on it.
    Thunder(0.05f, 20, 3);
    world.Frame();
    world.Frame();
    EXPECT_EQ(Hits(enemy), (std::vector<float>{20.0f, 20.0f, 20.0f}));
    EXPECT_EQ(Reporters().size(), 3u);
}

TEST_F(PoisonAndThunder, WithoutACountTheThunderPeriodRestartsButNobodyIsStruck) {
    const Ecs::Entity enemy = Enemy({0, 0, 0});
    // A negative count must act like zero: the period ends as usual, but no draw is made and the
    // generator keeps its seed.
    for (int32_t count : {0, -2}) {
        SCOPED_TRACE(count);
        const Ecs::Entity thunder = Thunder(0.05f, 20, count);
        world.Frame();
        world.Frame();
        EXPECT_EQ(Timer(thunder), 0.0f);
        EXPECT_EQ(Generator(thunder), 2463534242u) << "nothing drawn";
        // The next pass makes a skill of its own; this one would otherwise keep running beside it.
        Manager().DestroyEntity(thunder);
    }
    EXPECT_TRUE(Hits(enemy).empty());
    EXPECT_TRUE(Reporters().empty());
}

TEST_F(PoisonAndThunder, WithNoEnemyPausedOrLockedNothingHappensAndTheTimersWait) {
    const Ecs::Entity poison = Poison(0.05f, 9);
    const Ecs::Entity thunder = Thunder(0.05f, 9, 1);
    // Four frames come to 0.133 seconds, enough for two periods of 0.05, so timers still at zero
    // show that waiting adds nothing.
    for (int frame = 0; frame < 4; ++frame) world.Frame();
    EXPECT_EQ(Timer(poison), 0.0f);
    EXPECT_EQ(Timer(thunder), 0.0f);
    EXPECT_TRUE(Clouds().empty());
    EXPECT_TRUE(Reporters().empty());

    // The first update with an enemy starts counting.
    const Ecs::Entity enemy = Enemy({5, 0, 5});
    world.Frame();
    EXPECT_FLOAT_EQ(Timer(poison), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(Timer(thunder), 1.0f / 30.0f);

    // Poison is held by the pause and thunder by its disabled UnlockedSkillTag, so one run checks
    // both gates. Neither gate clears the 1/30 already counted.
    Pause(poison, true);
    world.SetEnabled<UnlockedSkillTag>(thunder, false);
    for (int frame = 0; frame < 3; ++frame) world.Frame();
    EXPECT_FLOAT_EQ(Timer(poison), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(Timer(thunder), 1.0f / 30.0f);
    EXPECT_TRUE(Clouds().empty());
    EXPECT_TRUE(Hits(enemy).empty());

    Pause(poison, false);
    world.SetEnabled<UnlockedSkillTag>(thunder, true);
    Manager().DestroyEntity(Manager().GetSingletonEntity<PlayerTag>());
    world.Frame();
    EXPECT_FLOAT_EQ(Timer(poison), 1.0f / 30.0f) << "no player, no update";
    Player();
    // The kept 1/30 and this frame's 1/30 together pass 0.05, so both skills fire now. A timer
    // cleared by one of the stops would need a frame more.
    world.Frame();
    EXPECT_EQ(Clouds().size(), 1u);
    EXPECT_EQ(Hits(enemy).size(), 1u);
}

TEST_F(PoisonAndThunder, EachSkillEntityKeepsItsOwnTimerAndGenerator) {
    const std::vector<Ecs::Entity> enemies = Enemies(5);
    const Ecs::Entity early = Thunder(0.05f, 1, 1, 2463534242u);
    // A period of 0.09 needs three frames (0.1 seconds) where 0.05 needs two, so the skills fire
    // on different frames.
    const Ecs::Entity late = Thunder(0.09f, 1, 1, 123456789u);
    world.Frame();
    world.Frame();
    EXPECT_EQ(Timer(early), 0.0f);
    EXPECT_FLOAT_EQ(Timer(late), 2.0f / 30.0f);
    EXPECT_EQ(Generator(late), 123456789u);
    world.Frame();
    EXPECT_EQ(Timer(late), 0.0f);
    // The early skill has stepped once and is now 1/30 into its next period, so the late one's
    // strike didn't touch its generator.
    EXPECT_EQ(Generator(early), 723471715u);
    EXPECT_EQ(Generator(late), 2714967881u);
    // Over five enemies 2463534242 draws 2 and 123456789 draws 0.
    EXPECT_EQ(HitCounts(enemies), (std::vector<size_t>{1, 0, 1, 0, 0}));
}

// A poison skill whose update found no cloud template (the holder's absence is reported there)
// drops nothing, instead of failing a command at every period.
TEST_F(PoisonAndThunder, APoisonSkillWithoutACloudTemplateDropsNothing) {
    Enemy({0, 0, 0});
    const Ecs::Entity poison = Poison(0.05f, 9);
    PoisonSkillData data = world.Get<PoisonSkillData>(poison);
    data.Entity = Ecs::Entity{};
    Manager().SetComponentData(poison, data);
    world.Frame();
    world.Frame();
    // The period still restarts, so the skill tries again a period later and not on every frame,
    // and no messenger announces a drop that didn't happen.
    EXPECT_EQ(Timer(poison), 0.0f);
    EXPECT_TRUE(Clouds().empty());
    EXPECT_TRUE(Reporters().empty());
}

}  // namespace
