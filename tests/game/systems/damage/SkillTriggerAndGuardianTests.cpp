/*
 * Exercises two ways a skill hurts enemies: damage from overlap pairs with a carrier entity, and
 * strikes from a guardian whose timer and reach decide who is hit. Both fixtures take their
 * entities from the shared damage world and read results back as hit buffers on the enemies and
 * messenger entities that report each hit. The carrier tests mostly hand trigger pairs straight to
 * the job and play its command buffer back, while the last of them runs the real physics step. The
 * guardian tests run whole frames, and they need a player in the world.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/ecs/FixedStepSimulationSystemGroup.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/TriggerEvent.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/OnEnemyTriggerPlayerPhysicsSkillDamageSystem.h"
#include "game/systems/damage/OnGuardianTriggerPlayerPhysicsDamageSystem.h"
#include "tests/game/systems/damage/SkillDamageWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::SkillParticleType;
using Physics::TriggerEvent;

// Neither fixture adds the destroy system by itself, so messengers stay in the world after a hit
// and can be counted and read, although their destroy tag is on.
class SkillTriggerDamage : public Tests::SkillDamageWorld, public ::testing::Test {
protected:
    // A live poison cloud as a drop leaves it: ticks of `damage` every `interval` seconds of overlap.
    Ecs::Entity Carrier(float damage, float interval = 1.0f) {
        const Ecs::Entity e = Manager().CreateEntity<Ecs::LocalTransform, PhysicsDamageData, PlayerPhysicsDamageTag,
                                                     PhysicsSkillDamageData, DestroyTag>();
        // The tag is on when the entity is created. A carrier left that way would count as due for
        // removal once the destroy system runs, as it does in the physics step test.
        world.SetEnabled<DestroyTag>(e, false);
        Manager().SetComponentData(e, PhysicsSkillDamageData{{}, damage, true, 0.0f, interval, 0.0f,
                                                             SkillParticleType::Poison, float3(0.0f)});
        // A carrier needs this template to deal damage at all: a pair whose carrier lacks the
        // component is ignored, hit included.
        Manager().AddComponentData(e, DyingSpawnData{{}, MessengerTemplate()});
        return e;
    }
    float TickTimer(Ecs::Entity carrier) { return world.Get<PhysicsSkillDamageData>(carrier).CurrentLifeTime; }

    // Returns the one registered instance and adds it on first use, so repeated steps share a
    // system and the physics step test can call this just to register it.
    Systems::OnEnemyTriggerPlayerPhysicsSkillDamageSystem& System() {
        auto* system = world.World.GetExistingSystem<Systems::OnEnemyTriggerPlayerPhysicsSkillDamageSystem>();
        return system ? *system : world.Add<Systems::OnEnemyTriggerPlayerPhysicsSkillDamageSystem>();
    }
    // One physics step's pairs through the trigger job, as its system runs them.
    void Step(std::vector<TriggerEvent> events, float deltaTime = 0.02f) {
        // Changes recorded in the buffer reach the world only at playback, so the messengers can
        // be looked up only after this helper returns.
        Ecs::EntityCommandBuffer ecb;
        Systems::OnEnemyPlayerPhysicsSkillDamageTriggerJob job = System().Handler.MakeJob(ecb, deltaTime);
        job.Execute(std::span<const TriggerEvent>(events));
        ecb.Playback(Manager());
    }
};

TEST_F(SkillTriggerDamage, ACarrierTicksOnTheStepItsTimerFirstPassesTheIntervalThenStartsAgain) {
    const Ecs::Entity enemy = Enemy({2, 0, -1});
    const Ecs::Entity carrier = Carrier(7.9f);
    // The step on which 0.02 added up in single precision first exceeds 1.0.
    int due = 0;
    // Repeats the job's own float additions instead of dividing. Fifty times 0.02 lands so close
    // to 1.0 that rounding decides whether the 50th or the 51st addition is the first above it.
    for (float timer = 0.0f; timer <= 1.0f; timer += 0.02f) ++due;
    for (int step = 1; step < due; ++step) Step({{carrier, enemy}});
    EXPECT_TRUE(Hits(enemy).empty());
    EXPECT_GT(TickTimer(carrier), 0.98f);
    Step({{carrier, enemy}});
    EXPECT_EQ(Hits(enemy), std::vector<float>{7.9f});
    // The timer goes back to exactly zero; the part that ran past the interval is not carried into
    // the next tick.
    EXPECT_EQ(TickTimer(carrier), 0.0f);

    const std::vector<Ecs::Entity> messengers = Reporters();
    ASSERT_EQ(messengers.size(), 1u);
    const auto report = world.Get<SkillDyingDataCleanup>(messengers[0]);
    EXPECT_EQ(report.SkillType, SkillParticleType::Poison);
    EXPECT_EQ(report.Level, 0);
    // The enemy's buffer keeps the fractional 7.9, but the report holds a whole number.
    EXPECT_EQ(report.Damage, 7) << "truncated towards zero";
    EXPECT_TRUE(report.isDamage);
    const auto remains = world.Get<AfterDyingCleanupData>(messengers[0]);
    // This is where the enemy stood. The carrier was never given a position, so the two cannot be
    // confused.
    EXPECT_EQ(remains.LastPosition, float3(2, 0, -1));
    EXPECT_EQ(remains.Value, 0);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(messengers[0]));
}

TEST_F(SkillTriggerDamage, EitherPairOrderFindsTheCarrier) {
    for (bool carrierFirst : {true, false}) {
        SCOPED_TRACE(carrierFirst ? "(carrier, enemy)" : "(enemy, carrier)");
        const Ecs::Entity enemy = Enemy({0, 0, 0});
        // With an interval of zero, the first 0.02 already exceeds it and a single step is enough
        // to tick.
        const Ecs::Entity carrier = Carrier(3.0f, 0.0f);
        Step({carrierFirst ? TriggerEvent{carrier, enemy} : TriggerEvent{enemy, carrier}});
        EXPECT_EQ(Hits(enemy), std::vector<float>{3.0f});
    }
    // The world is not rebuilt between the two passes, so one messenger from each order adds up to
    // two.
    EXPECT_EQ(Reporters().size(), 2u);
}

TEST_F(SkillTriggerDamage, PairsWithoutACarrierOrAnEnemyDealNothingAndLeaveTheTimerAlone) {
    // Zero intervals make an accepted pair tick at once, so empty buffers below mean the pair was
    // refused and not that a timer was still running.
    const Ecs::Entity carrier = Carrier(3.0f, 0.0f);
    const Ecs::Entity other = Carrier(5.0f, 0.0f);
    // Has a transform and a hit buffer like an enemy, but no enemy tag, so a hit would have
    // somewhere to land if the tag were not checked.
    const Ecs::Entity player = Manager().CreateEntity<PlayerTag, Ecs::LocalTransform, TakeDamageBuffer>();
    const Ecs::Entity enemy = Enemy({0, 0, 0});
    // Carries the player damage tag but not the skill damage data that holds the damage, interval
    // and timer.
    const Ecs::Entity plainCarrier = Manager().CreateEntity<PlayerPhysicsDamageTag, PhysicsDamageData, Ecs::LocalTransform>();
    const Ecs::Entity noMessenger = Carrier(4.0f, 0.0f);
    Manager().RemoveComponent<DyingSpawnData>(noMessenger);
    const Ecs::Entity farEnemy = Enemy({9, 0, 0});
    // Without a transform there is no position to report, and the pair is dropped before any
    // damage is dealt.
    Manager().RemoveComponent<Ecs::LocalTransform>(farEnemy);
    Step({{carrier, player}, {carrier, other}, {plainCarrier, enemy}, {noMessenger, enemy}, {enemy, player},
          {carrier, farEnemy}});
    EXPECT_TRUE(Hits(player).empty());
    EXPECT_TRUE(Hits(enemy).empty());
    EXPECT_TRUE(Hits(farEnemy).empty());
    EXPECT_EQ(TickTimer(carrier), 0.0f);
    EXPECT_EQ(TickTimer(other), 0.0f);
    EXPECT_TRUE(Reporters().empty());
}

// The timer is the carrier's: every overlapping enemy of a step pushes it, and the tick goes to the
// enemy whose pair pushed it over.
TEST_F(SkillTriggerDamage, EveryOverlappingEnemyPushesTheOneTimerAndTheTickGoesToWhoeverPassedIt) {
    const Ecs::Entity enemies[] = {Enemy({0, 0, 0}), Enemy({1, 0, 0}), Enemy({2, 0, 0})};
    const Ecs::Entity carrier = Carrier(2.0f, 0.05f);
    const std::vector<TriggerEvent> step = {{carrier, enemies[0]}, {enemies[1], carrier}, {carrier, enemies[2]}};
    Step(step);  // 0.02, 0.04, 0.06: the third enemy's pair passes 0.05
    EXPECT_TRUE(Hits(enemies[0]).empty());
    EXPECT_TRUE(Hits(enemies[1]).empty());
    EXPECT_EQ(Hits(enemies[2]), std::vector<float>{2.0f});
    Step(step);  // 0.02, 0.04, 0.06 again
    EXPECT_EQ(Hits(enemies[2]).size(), 2u);
    // The same enemy three times in one step also gives 0.02, 0.04, 0.06. Only the third pair
    // passes 0.05, so it takes one hit and not three.
    Step(std::vector<TriggerEvent>(3, {carrier, enemies[0]}));
    EXPECT_EQ(Hits(enemies[0]).size(), 1u);
    EXPECT_EQ(Reporters().size(), 3u);
}

// Through the physics step itself: the system reads the step's pairs from the simulation
// singleton, once per fixed step, and ticks whatever the game state.
TEST_F(SkillTriggerDamage, ACloudOverTheEnemyTicksThroughThePhysicsStepAlsoInAPause) {
    world.Add<Physics::PhysicsStepSystem>();
    System();
    world.Add<Systems::DestroySystem>();
    // The fixed step equals the frame time set below, so four updates give the four steps the
    // expected hits are counted from. 0.125 is exact in binary, which keeps rounding out of the
    // sums.
    world.World.GetExistingSystem<Ecs::FixedStepSimulationSystemGroup>()->Timestep = 0.125f;
    const auto collide = [&](Ecs::Entity e, bool trigger) {
        Physics::PhysicsCollider collider;
        collider.IsTrigger = trigger;
        Manager().AddComponentData(e, collider);
    };
    const Ecs::Entity enemy = Enemy({0, 0, 0});
    // The pause tag on the enemy must make no difference to the hits.
    Manager().AddComponent<PauseStateTag>(enemy);
    const Ecs::Entity cloud = Carrier(5.0f, 0.2f);
    collide(enemy, false);
    collide(cloud, true);
    double elapsed = 0.0;
    for (int frame = 0; frame < 4; ++frame) {
        world.World.SetTime(elapsed += 0.125, 0.125f);
        world.World.Update();
    }
    EXPECT_EQ(world.TakeErrors(), "");
    // Steps of 0.125 against 0.2: over on the second step, then again on the fourth.
    EXPECT_EQ(Hits(enemy), (std::vector<float>{5.0f, 5.0f}));
    EXPECT_TRUE(Reporters().empty()) << "the messengers are gone in their own frames";
}

class GuardianStrikes : public Tests::SkillDamageWorld, public ::testing::Test {
protected:
    // The player comes first because guardians do nothing in a world without one, as the last test
    // shows by destroying it.
    void SetUp() override {
        world.Add<Systems::OnGuardianTriggerPlayerPhysicsDamageSystem>();
        Player();
    }
    // A guardian as the guardian skill leaves it beside the player: no state tags of its own needed.
    Ecs::Entity Guardian(float3 position, float range, float period, int32_t damage) {
        const Ecs::Entity e = Manager().CreateEntity<GuardianSkillTag, AttackerSkillTag, DamageData, DamageTimeData,
                                                     Ecs::LocalTransform, GuardianPropertieData>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        // Both damage values are the same, and so are both periods below, which leaves no spread
        // and lets the tests expect exact hits and times.
        Manager().SetComponentData(e, DamageData{{}, damage, damage});
        Manager().SetComponentData(e, DamageTimeData{{}, 0.0f, 0.0f, period, period});
        Manager().SetComponentData(e, GuardianPropertieData{{}, range});
        Manager().AddComponentData(e, DyingSpawnData{{}, MessengerTemplate()});
        return e;
    }
};

// A frame lasts 1/30 s, so the timer reads about 0.033 after the first frame and 0.067 after the
// second, which is the first value over 0.05.
TEST_F(GuardianStrikes, AGuardianStrikesEveryEnemyWithinRangeOnceItsTimerExceedsThePeriod) {
    const Ecs::Entity guardian = Guardian({1, 0, 1}, 3.0f, 0.05f, 11);
    // Its in-range tag is off and it is still struck: the guardian goes by its own distance check.
    const Ecs::Entity near = Enemy({2, 0, 1}, false);
    const Ecs::Entity edge = Enemy({1, 0, 4});
    // From z = 1 to z = -2.01 is 3.01, just outside the range of 3.
    const Ecs::Entity beyond = Enemy({1, 0, -2.01f});
    // On the ground it is only 2 away, but with the height the distance is the root of 2.5² + 2²,
    // about 3.2.
    const Ecs::Entity above = Enemy({1, 2.5f, 3});
    world.Frame();
    EXPECT_TRUE(Hits(near).empty());
    world.Frame();
    EXPECT_EQ(Hits(near), std::vector<float>{11.0f});
    EXPECT_EQ(Hits(edge), std::vector<float>{11.0f}) << "exactly Range is struck";
    EXPECT_TRUE(Hits(beyond).empty());
    EXPECT_TRUE(Hits(above).empty()) << "the reach is measured in three dimensions";
    EXPECT_EQ(Timer(guardian), 0.0f);

    std::vector<float3> struck;
    for (Ecs::Entity messenger : Reporters()) {
        const auto report = world.Get<SkillDyingDataCleanup>(messenger);
        EXPECT_EQ(report.SkillType, SkillParticleType::Guardian);
        EXPECT_EQ(report.Level, 0);
        EXPECT_EQ(report.Damage, 11);
        EXPECT_TRUE(report.isDamage);
        struck.push_back(world.Get<AfterDyingCleanupData>(messenger).LastPosition);
    }
    // One messenger per struck enemy, placed at that enemy and in the order the enemies were
    // created.
    EXPECT_EQ(struck, (std::vector<float3>{{2, 0, 1}, {1, 0, 4}}));
}

TEST_F(GuardianStrikes, ATimerThatOnlyReachesThePeriodWaitsAndNoEnemyHoldsTheTimer) {
    // The period equals one frame exactly, so the first counted frame lands on it and tells a
    // strict comparison from one that accepts equality.
    const Ecs::Entity guardian = Guardian({0, 0, 0}, 2.0f, 1.0f / 30.0f, 5);
    world.Frame();
    EXPECT_EQ(Timer(guardian), 0.0f) << "no enemy, no count";
    const Ecs::Entity enemy = Enemy({0, 0, 0});
    world.Frame();
    EXPECT_EQ(Timer(guardian), 1.0f / 30.0f);
    EXPECT_TRUE(Hits(enemy).empty()) << "equal to the period is not yet over it";
    world.Frame();
    EXPECT_EQ(Hits(enemy).size(), 1u);
}

TEST_F(GuardianStrikes, GuardiansStrikeWhatEverTheStateButTemplatesAndAFightWithoutAPlayerDoNot) {
    const Ecs::Entity enemy = Enemy({0, 0, 0});
    const Ecs::Entity paused = Guardian({0, 0, 0}, 2.0f, 0.05f, 1);
    Manager().AddComponent<PauseStateTag>(paused);
    Manager().AddComponent<UnlockedSkillTag>(paused);
    // Paused and with its unlocked tag off, this guardian must still strike.
    world.SetEnabled<UnlockedSkillTag>(paused, false);
    // Its damage of 100 would stand out beside the other guardian's 1 if templates took part.
    const Ecs::Entity shape = Guardian({0, 0, 0}, 2.0f, 0.05f, 100);
    Manager().AddComponent<Ecs::TemplateTag>(shape);
    world.Frame();
    world.Frame();
    EXPECT_EQ(Hits(enemy), std::vector<float>{1.0f});

    Manager().DestroyEntity(Manager().GetSingletonEntity<PlayerTag>());
    // Two frames were enough for the first strike from a timer at zero, so two more would bring a
    // second one if the player were not needed.
    world.Frame();
    world.Frame();
    EXPECT_EQ(Hits(enemy).size(), 1u);
}

}  // namespace
