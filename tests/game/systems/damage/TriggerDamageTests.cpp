/*
 * Tests how trigger pairs turn into damage, for melee limbs that spend their attack on a hit and
 * for carriers that hit again at each step. The plain fixture passes hand-written pairs to the
 * trigger jobs and plays back the command buffer itself, so the result can be read right after
 * MeleeStep or CarrierStep. The derived fixture adds the physics, lifetime and destroy systems and
 * runs whole frames, so there the pairs come from real overlaps. In both, entities and their
 * colliders must exist before the step that is to see them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/FixedStepSimulationSystemGroup.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/TriggerEvent.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/OnEnemyTriggerPlayerPhysicsDamageSystem.h"
#include "game/systems/damage/OnEnemyTriggerToLimbSystem.h"
#include "game/systems/damage/PhysicsDamageLifeTimeSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Physics::TriggerEvent;

// GoogleTest builds a new fixture object for each test, so the world, the template and the damage
// buffers are not shared between tests.
class TriggerDamage : public ::testing::Test {
protected:
    Ecs::EntityManager& Manager() { return world.Manager(); }

    // The position and the offset come back separately in the messenger of a melee hit, so a test
    // that checks them passes values unlike these defaults.
    Ecs::Entity Enemy(float3 position = float3(0.0f), float3 offset = float3(0.0f, 1.5f, 0.0f)) {
        const Ecs::Entity e =
            Manager().CreateEntity<EnemyTag, Ecs::LocalTransform, EnemyOffsetData, TakeDamageBuffer, HealthData>();
        Manager().SetComponentData(e, Ecs::LocalTransform{{}, position});
        Manager().SetComponentData(e, EnemyOffsetData{{}, offset});
        return e;
    }
    // Carries a damage buffer and health like an enemy but no EnemyTag, so a missing buffer cannot
    // be the reason when a step deals it nothing.
    Ecs::Entity Player() {
        return Manager().CreateEntity<PlayerTag, TargetTag, Ecs::LocalTransform, TakeDamageBuffer, HealthData>();
    }
    // The hit-effect template: a messenger copy keeps its DestroyTag on.
    Ecs::Entity MessengerTemplate() {
        // Made on first use and then reused, so the limbs of one test share a single template. A
        // default Entity means that none has been made yet.
        if (messengerTemplate == Ecs::Entity{}) messengerTemplate = Manager().CreateEntity<Ecs::TemplateTag, DestroyTag>();
        return messengerTemplate;
    }
    // The tests expect a hit to deal exactly maxDamage: MeleeLimb(12, true) leaves 12 in the
    // enemy's buffer.
    Ecs::Entity MeleeLimb(int maxDamage, bool canAttack, bool withTrigger = true) {
        const Ecs::Entity e = Manager().CreateEntity<AttackerLimbTag, MeleeAttackerLimbTag, DamageData, DamageTimeData,
                                                     RandomData, CanRangeAttackerLimbData, DyingSpawnData,
                                                     Ecs::LocalTransform>();
        // Optional, so that a test can build a limb without the flag. Triggered reads this
        // component and is meant for limbs that have it.
        if (withTrigger) Manager().AddComponent<OnTriggerData>(e);
        Manager().SetComponentData(e, DamageData{{}, 1, maxDamage});
        Manager().SetComponentData(e, CanRangeAttackerLimbData{{}, canAttack, float3(0.0f)});
        DyingSpawnData spawn;
        // The messenger of a hit is copied from this entity, so the limb must refer to it before
        // its first step.
        spawn.Entity = MessengerTemplate();
        Manager().SetComponentData(e, spawn);
        return e;
    }
    Ecs::Entity Carrier(float damage, bool lasting = false, float maxLifeTime = 0.0f) {
        const Ecs::Entity e =
            Manager().CreateEntity<PlayerPhysicsDamageTag, PhysicsDamageData, DestroyTag, Ecs::LocalTransform>();
        // The tag is present but off. With it on, the carrier would already be marked for removal
        // before it had dealt any damage.
        world.SetEnabled<DestroyTag>(e, false);
        PhysicsDamageData data;
        data.Damage = damage;
        // With the default arguments the carrier is a one-shot: in the stepped tests it is gone by
        // the end of its first frame.
        data.IsContinueDamage = lasting;
        data.MaxLifeTime = maxLifeTime;
        Manager().SetComponentData(e, data);
        return e;
    }

    // The trigger systems are in the world for their lookups; without the simulation singleton they
    // never update on their own.
    Systems::OnEnemyTriggerToLimbSystem& Melee() {
        // Looks for the system first, so a test can call this for each step without adding a
        // second instance.
        auto* system = world.World.GetExistingSystem<Systems::OnEnemyTriggerToLimbSystem>();
        return system ? *system : world.Add<Systems::OnEnemyTriggerToLimbSystem>();
    }
    Systems::OnEnemyTriggerPlayerPhysicsDamageSystem& Physical() {
        auto* system = world.World.GetExistingSystem<Systems::OnEnemyTriggerPlayerPhysicsDamageSystem>();
        return system ? *system : world.Add<Systems::OnEnemyTriggerPlayerPhysicsDamageSystem>();
    }

    // One physics step's pairs through the trigger job, as its system runs them.
    void MeleeStep(std::vector<TriggerEvent> events) {
        // What the job records here reaches the entities at Playback, so the buffer must outlive
        // the job and be played back before a test reads results.
        Ecs::EntityCommandBuffer ecb;
        Systems::OnEnemyTriggerToLimbJob job = Melee().Handler.MakeJob(ecb);
        job.Execute(std::span<const TriggerEvent>(events));
        ecb.Playback(Manager());
    }
    void CarrierStep(std::vector<TriggerEvent> events) {
        // A new buffer for each call: running the same pairs twice adds two separate hits and does
        // not replay the first step's commands.
        Ecs::EntityCommandBuffer ecb;
        Systems::OnEnemyPlayerPhysicsDamageTriggerJob job = Physical().Handler.MakeJob(ecb);
        job.Execute(std::span<const TriggerEvent>(events));
        ecb.Playback(Manager());
    }

    // Returns the single hits in buffer order and not their sum, so two hits of 2.5 cannot pass
    // for one of 5.
    std::vector<float> Hits(Ecs::Entity e) {
        std::vector<float> hits;
        for (const TakeDamageBuffer& hit : Manager().GetBuffer<TakeDamageBuffer>(e)) hits.push_back(hit.DamageValue);
        return hits;
    }
    // The template has no LimbAttackerCleanupData, so this query finds the copies but not the
    // template itself.
    std::vector<Ecs::Entity> Messengers() {
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<LimbAttackerCleanupData>()).ToEntityArray();
    }
    bool Triggered(Ecs::Entity limb) { return world.Get<OnTriggerData>(limb).IsTrigger; }
    bool CanAttack(Ecs::Entity limb) { return world.Get<CanRangeAttackerLimbData>(limb).CanAttack; }

    Tests::SystemTestWorld world;
    Ecs::Entity messengerTemplate;
};

TEST_F(TriggerDamage, MeleeHitMakesOneDamageElementAndOneMessenger) {
    // Uneven numbers, so swapped or summed fields would show: the messenger must hold (3, 0, -2)
    // and (0, 1.25, 0.5) apart, not (3, 1.25, -1.5).
    const Ecs::Entity enemy = Enemy(float3(3.0f, 0.0f, -2.0f), float3(0.0f, 1.25f, 0.5f));
    const Ecs::Entity limb = MeleeLimb(12, true);
    MeleeStep({{limb, enemy}});

    EXPECT_EQ(Hits(enemy), std::vector<float>{12.0f});
    EXPECT_TRUE(Triggered(limb));
    // The hit spends the attack, so this limb deals no more damage until something sets CanAttack
    // again.
    EXPECT_FALSE(CanAttack(limb));
    const auto messengers = Messengers();
    ASSERT_EQ(messengers.size(), 1u);
    const auto limbCleanup = world.Get<LimbAttackerCleanupData>(messengers[0]);
    EXPECT_EQ(limbCleanup.LimbType, Enums::LimbType::Melee);
    EXPECT_EQ(limbCleanup.EnemyOffset, float3(0.0f, 1.25f, 0.5f));
    const auto remains = world.Get<AfterDyingCleanupData>(messengers[0]);
    EXPECT_EQ(remains.LastPosition, float3(3.0f, 0.0f, -2.0f));
    EXPECT_EQ(remains.Value, 12);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(messengers[0])) << "gone in this frame's presentation phase";
    EXPECT_FALSE(Manager().HasComponent<Ecs::TemplateTag>(messengers[0]));
}

TEST_F(TriggerDamage, EitherPairOrderFindsTheLimb) {
    for (bool limbFirst : {true, false}) {
        SCOPED_TRACE(limbFirst ? "(limb, enemy)" : "(enemy, limb)");
        // New entities for each pass, because the limb of the first pass has spent its attack. The
        // messengers of both passes stay in the world, hence the 2 below.
        const Ecs::Entity enemy = Enemy();
        const Ecs::Entity limb = MeleeLimb(5, true);
        MeleeStep({limbFirst ? TriggerEvent{limb, enemy} : TriggerEvent{enemy, limb}});
        EXPECT_EQ(Hits(enemy), std::vector<float>{5.0f});
        EXPECT_TRUE(Triggered(limb));
    }
    EXPECT_EQ(Messengers().size(), 2u);
}

TEST_F(TriggerDamage, TouchWithoutADueAttackOnlyFlagsTheLimb) {
    const Ecs::Entity enemy = Enemy();
    // Not allowed to attack: the touch must still raise the flag, but make neither damage nor
    // messenger.
    const Ecs::Entity limb = MeleeLimb(12, false);
    MeleeStep({{limb, enemy}});
    EXPECT_TRUE(Triggered(limb));
    EXPECT_TRUE(Hits(enemy).empty());
    EXPECT_TRUE(Messengers().empty());
}

TEST_F(TriggerDamage, TwoEnemiesInOneStepTakeOnlyTheFirstReportedHit) {
    const Ecs::Entity first = Enemy();
    const Ecs::Entity second = Enemy();
    const Ecs::Entity limb = MeleeLimb(12, true);
    // The order of the pairs decides, not the order of creation. The spent attack must count
    // within the same step: if it took effect only at Playback, the second pair would hit as well.
    MeleeStep({{second, limb}, {limb, first}});
    EXPECT_EQ(Hits(second), std::vector<float>{12.0f});
    EXPECT_TRUE(Hits(first).empty());
    EXPECT_EQ(Messengers().size(), 1u);
    EXPECT_TRUE(Triggered(limb));
}

TEST_F(TriggerDamage, MeleePairsWithoutAnEnemyOrALimbDoNothing) {
    // Both limbs are ready to attack, so it is the partner in each pair that prevents the hit, not
    // a spent attack.
    const Ecs::Entity limb = MeleeLimb(12, true);
    const Ecs::Entity other = MeleeLimb(12, true);
    const Ecs::Entity player = Player();
    const Ecs::Entity enemy = Enemy();
    const Ecs::Entity carrier = Carrier(3.0f);
    // Two limbs: A is the attacker and B is no enemy, so B is never tried as the attacker.
    MeleeStep({{limb, player}, {limb, other}, {enemy, carrier}, {player, enemy}});
    for (Ecs::Entity e : {limb, other}) {
        // Not even the flag goes up here, unlike a touch with an enemy when no attack is due.
        EXPECT_FALSE(Triggered(e));
        EXPECT_TRUE(CanAttack(e));
    }
    EXPECT_TRUE(Hits(player).empty());
    EXPECT_TRUE(Hits(enemy).empty());
    EXPECT_TRUE(Messengers().empty());
}

// A limb template that misses OnTriggerData used to make the lookup throw halfway through the step,
// losing the hit and every pair after it; the limb still hits, and the other pairs go on.
TEST_F(TriggerDamage, MeleeLimbWithoutTheTriggerFlagStillHitsAndTheStepGoesOn) {
    const Ecs::Entity enemy = Enemy();
    const Ecs::Entity bare = MeleeLimb(7, true, false);
    const Ecs::Entity later = Enemy();
    const Ecs::Entity limb = MeleeLimb(4, true);
    // The limb without the flag comes first, so an exception in its pair would also cost the
    // second enemy its 4 damage.
    ASSERT_NO_THROW(MeleeStep({{bare, enemy}, {limb, later}}));
    EXPECT_FALSE(Manager().HasComponent<OnTriggerData>(bare));
    EXPECT_FALSE(CanAttack(bare));
    EXPECT_EQ(Hits(enemy), std::vector<float>{7.0f});
    EXPECT_EQ(Hits(later), std::vector<float>{4.0f});
    EXPECT_TRUE(Triggered(limb));
    EXPECT_EQ(Messengers().size(), 2u);
}

TEST_F(TriggerDamage, CarrierHitsEveryOverlappedEnemyAtEveryStep) {
    const Ecs::Entity carrier = Carrier(2.5f);
    const Ecs::Entity enemies[] = {Enemy(), Enemy(), Enemy()};
    // The middle pair is reversed to cover both orders. Three enemies in two steps make six hits,
    // two for each, as a hit does not use the carrier up.
    const std::vector<TriggerEvent> step = {{carrier, enemies[0]}, {enemies[1], carrier}, {carrier, enemies[2]}};
    CarrierStep(step);
    CarrierStep(step);
    for (Ecs::Entity enemy : enemies) EXPECT_EQ(Hits(enemy), (std::vector<float>{2.5f, 2.5f}));
}

TEST_F(TriggerDamage, CarrierTouchingThePlayerOrAnotherCarrierDealsNothing) {
    const Ecs::Entity carrier = Carrier(2.5f);
    const Ecs::Entity other = Carrier(9.0f);
    const Ecs::Entity player = Player();
    const Ecs::Entity limb = MeleeLimb(12, true);
    const Ecs::Entity enemy = Enemy();
    // The last pair would be a valid melee hit, but this job deals damage for carriers only and
    // must leave it alone.
    CarrierStep({{carrier, player}, {other, carrier}, {limb, carrier}, {limb, enemy}});
    EXPECT_TRUE(Hits(player).empty());
    EXPECT_TRUE(Hits(enemy).empty());
    EXPECT_TRUE(Messengers().empty());
}

// The whole road through the physics step: the systems read the step's pairs from the simulation
// singleton, once per fixed step.
class TriggerDamageInSteps : public TriggerDamage {
protected:
    TriggerDamageInSteps() {
        world.Add<Systems::PhysicsDamageLifeTimeSystem>();
        world.Add<Physics::PhysicsStepSystem>();
        // Called for their side effect: the first call adds the system to the world.
        Melee();
        Physical();
        world.Add<Systems::DestroySystem>();
        // An eighth of a second is exact in binary, as are the frame lengths used below, so no
        // rounding can add or lose a step.
        world.World.GetExistingSystem<Ecs::FixedStepSimulationSystemGroup>()->Timestep = 0.125f;
    }
    void Frame(float delta) {
        // The total time is advanced before the update, so the world sees the end of the new frame
        // along with its length.
        world.World.SetTime(elapsed += delta, delta);
        world.World.Update();
        EXPECT_EQ(world.TakeErrors(), "");
    }
    // The collider keeps its default shape, so two entities left at their default positions
    // overlap. The tests make the enemy solid and the attacker a trigger.
    void Collide(Ecs::Entity e, bool trigger) {
        Physics::PhysicsCollider collider;
        collider.IsTrigger = trigger;
        Manager().AddComponent<Physics::PhysicsCollider>(e);
        Manager().SetComponentData(e, collider);
    }

    double elapsed = 0.0;
};

struct StepCase {
    float delta;  // of the frame after the carrier's creation, in steps of 0.125
    size_t hits;
};

// The base is already a GoogleTest fixture, so WithParamInterface only adds GetParam for the
// TEST_P below.
class OneShotCarrierSteps : public TriggerDamageInSteps, public ::testing::WithParamInterface<StepCase> {};

TEST_P(OneShotCarrierSteps, HitsInEachStepOfTheFrameAfterItsCreation) {
    const Ecs::Entity enemy = Enemy();
    const Ecs::Entity carrier = Carrier(3.0f);
    Collide(enemy, false);
    Collide(carrier, true);
    Frame(GetParam().delta);
    EXPECT_EQ(Hits(enemy), std::vector<float>(GetParam().hits, 3.0f));
    // Holds for the frame without a step too: the carrier goes away even if it never had a chance
    // to hit.
    EXPECT_FALSE(Manager().Exists(carrier)) << "removed in the same frame";
    // Long enough for two more steps, so an unchanged count shows that the removed carrier deals
    // no further damage.
    Frame(0.25f);
    EXPECT_EQ(Hits(enemy).size(), GetParam().hits);
}

// Half a step runs none, one step gives one hit, and 0.25 / 0.125 = 2 steps give two.
INSTANTIATE_TEST_SUITE_P(NoneOneOrTwoSteps, OneShotCarrierSteps,
                         ::testing::Values(StepCase{0.0625f, 0}, StepCase{0.125f, 1}, StepCase{0.25f, 2}));

TEST_F(TriggerDamageInSteps, MeleeLimbOverlapFlagsAndHitsThroughTheStep) {
    const Ecs::Entity enemy = Enemy();
    const Ecs::Entity limb = MeleeLimb(12, true);
    Collide(enemy, false);
    Collide(limb, true);
    Frame(0.125f);
    EXPECT_EQ(Hits(enemy), std::vector<float>{12.0f});
    EXPECT_TRUE(Triggered(limb));
    const auto messengers = Messengers();
    ASSERT_EQ(messengers.size(), 1u);
    // The messenger has been destroyed by now, but its cleanup data keeps the entity in place,
    // which is why the query still finds it.
    EXPECT_TRUE(Manager().HasComponent<Ecs::RemainsTag>(messengers[0])) << "down to its remains within the frame";
}

}  // namespace
