/*
 * Drives the melee damage and shield recovery systems frame by frame in a small ECS world and
 * checks timers, random draws, hits, shield state and turning. A test builds entities with the
 * fixture's helpers, calls world.Frame() and reads components back; hits show up as elements of
 * the target's damage buffer, which TakeHits copies and empties. Expected values come from a
 * second generator started with the enemy's seed and from repeating the same float additions, so
 * many comparisons are exact. That makes the order of the draws, and of damage before recovery
 * within a frame, part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/EnemyMeleeDamageSystem.h"
#include "game/systems/damage/ShieldRecoverySystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

// Expected times are built by adding this value once per frame. Multiplying it by a frame count
// may round differently and fail the exact comparisons.
constexpr float Dt = 1.0f / 30.0f;  // the test world's frame time

// Melee enemies around a target, with the shield skill entity the melee damage needs to run.
class EnemyMelee : public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::EnemyMeleeDamageSystem>();
        world.Add<Systems::ShieldRecoverySystem>();
    }

    Ecs::EntityManager& Manager() { return world.Manager(); }

    // The target has no health here, so hits stay in its buffer until TakeHits empties it.
    Ecs::Entity Target(float3 position = float3(0.0f)) {
        const Ecs::Entity e = Manager().CreateEntity<TargetTag, Ecs::LocalTransform, TakeDamageBuffer>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        return e;
    }
    // A shield as the skill leaves it when picked: up, absorbing the first hit that reaches it.
    Ecs::Entity Shield(bool unlocked, ShieldSkillData data = {{}, 5.0f, 0.0f, 1, 0, true, 1}) {
        // The data is listed as recovery time, elapsed time, hits needed to break, hits counted,
        // up or not, and level. The default therefore breaks on its first hit and needs more than
        // 5 seconds to return.
        const Ecs::Entity e =
            Manager().CreateEntity<SkillTag, ShieldSkillTag, UnlockedSkillTag, ShieldSkillData, SkillFollowData>();
        Manager().SetComponentData(e, data);
        // 7 is neither the height of a broken shield (-100) nor that of a raised one (1), so a
        // test can tell whether the recovery wrote the height at all.
        Manager().SetComponentData(e, SkillFollowData{{}, 7.0f});
        // A locked shield keeps its entity and only has the tag switched off. Enemies need that
        // entity to attack, so tests without protection still call Shield(false).
        world.SetEnabled<UnlockedSkillTag>(e, unlocked);
        return e;
    }
    // An attacking, playing melee enemy.
    Ecs::Entity Enemy(DamageData damage, DamageTimeData time, uint32_t seed = 1, float3 position = float3(3, 0, 4)) {
        // DamageTimeData is listed as elapsed time, current interval, maximum, then minimum, with
        // the maximum first. DamageData is minimum, then maximum.
        const Ecs::Entity e = Manager().CreateEntity<MeleeAttackerTag, EnemyTag, AttackStateTag, PlayStateTag, MoveStateTag,
                                                     PauseStateTag, DamageData, DamageTimeData, RandomData,
                                                     Ecs::LocalTransform>();
        // A new entity has its state tags switched on. Moving or pausing would each keep the enemy
        // from counting its timer, so both go off here.
        world.SetEnabled<MoveStateTag>(e, false);
        world.SetEnabled<PauseStateTag>(e, false);
        Manager().SetComponentData(e, damage);
        Manager().SetComponentData(e, time);
        Manager().SetComponentData(e, RandomData{{}, RandomGenerator::FromSeed(seed)});
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        return e;
    }
    // One that attacks at every update, for `damage`.
    Ecs::Entity EveryFrame(int32_t damage, uint32_t seed = 1) {
        // With an interval of 0 the timer has run out after any frame, and the next draw between 0
        // and 0 gives 0 again. Equal damage bounds leave one possible value, whatever the seed.
        return Enemy({{}, damage, damage}, {{}, 0.0f, 0.0f, 0.0f, 0.0f}, seed);
    }

    // The hits appended to the target since the last call.
    std::vector<float> TakeHits(Ecs::Entity target) {
        auto buffer = Manager().GetBuffer<TakeDamageBuffer>(target);
        std::vector<float> hits;
        for (const TakeDamageBuffer& hit : buffer) hits.push_back(hit.DamageValue);
        // Emptying comes after the copy, so a later call sees just the hits of the frames in
        // between.
        buffer.Clear();
        return hits;
    }

    // GoogleTest builds a new fixture for each test, so entities and system counters do not carry
    // over from one test to the next.
    Tests::SystemTestWorld world;
};

TEST_F(EnemyMelee, EachAttackRestartsTheTimerAndDrawsTheNextIntervalAndTheDamageBitForBit) {
    const Ecs::Entity target = Target();
    Shield(false);
    const Ecs::Entity enemy = Enemy({{}, 4, 9}, {{}, 0.0f, 0.1f, 0.3f, 0.2f}, 77);

    // The timer is a single-precision sum of frame times, compared with "below": after three
    // frames of 1/30 it is 0.100000009, at least the baked 0.1, so the first attack falls there.
    RandomGenerator random = RandomGenerator::FromSeed(77);
    // The loop below repeats the system's arithmetic on its own timer, interval and generator, and
    // compares after each frame, so a difference is reported at the frame where it first appears.
    float timer = 0.0f;
    float interval = 0.1f;
    std::vector<int> attackFrames;
    for (int frame = 1; frame <= 45; ++frame) {
        world.Frame();
        timer += Dt;
        std::vector<float> expectedHits;
        if (timer >= interval) {
            // The timer goes back to 0 and drops what ran past the interval. With an interval of
            // 0.25, eight frames reach about 0.267 and the extra 0.017 is not carried over.
            timer = 0.0f;
            // The interval is drawn before the damage. Each draw advances the generator, so
            // swapping the two would change both values and each one after them.
            interval = random.NextFloat(0.2f, 0.3f);
            expectedHits.push_back(float(random.NextInt(4, 9)));
            attackFrames.push_back(frame);
        }
        SCOPED_TRACE(frame);
        const DamageTimeData time = world.Get<DamageTimeData>(enemy);
        ASSERT_EQ(time.CurrentAttackTime, timer);
        ASSERT_EQ(time.RandomAttackTime, interval);
        ASSERT_EQ(time.MinTime, 0.2f);
        ASSERT_EQ(time.MaxTime, 0.3f);
        ASSERT_EQ(world.Get<RandomData>(enemy).Random, random);
        ASSERT_EQ(TakeHits(target), expectedHits);
    }
    // After the attack at frame 3, an interval of at most 0.3 lasts at most 10 frames, so four
    // more attacks come by frame 43 of the 45.
    ASSERT_GE(attackFrames.size(), 5u);
    EXPECT_EQ(attackFrames[0], 3);
}

TEST_F(EnemyMelee, EqualBoundsGiveAFixedPeriodAndExactlyThatDamage) {
    const Ecs::Entity target = Target();
    Shield(false);
    Enemy({{}, 6, 6}, {{}, 0.0f, 0.2f, 0.2f, 0.2f});
    // Six frames of 1/30 sum to exactly 0.2f, which attacks (the test is "below", not "at or below").
    std::vector<int> attackFrames;
    // Each period starts again from 0 and adds the same six floats, so rounding does not build up
    // and the attacks stay exactly six frames apart.
    for (int frame = 1; frame <= 24; ++frame) {
        world.Frame();
        const std::vector<float> hits = TakeHits(target);
        if (!hits.empty()) {
            EXPECT_EQ(hits, std::vector<float>{6.0f});
            attackFrames.push_back(frame);
        }
    }
    EXPECT_EQ(attackFrames, (std::vector<int>{6, 12, 18, 24}));
}

TEST_F(EnemyMelee, OnlyAnAttackingEnemyInPlayCountsItsTimer) {
    const Ecs::Entity target = Target();
    Shield(false);
    // The interval of 0 makes the enemy due at its first counted frame. The starting 0.05 shows
    // both possible mistakes: counting would give about 0.083 and a reset would give 0.
    const DamageTimeData dueNow{{}, 0.05f, 0.0f, 1.0f, 1.0f};
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer. Their world parameter is auto, hence the template keyword in their calls.
        void (*change)(Tests::SystemTestWorld&, Ecs::Entity);
    };
    const Case cases[] = {
        {"moving", [](auto& w, Ecs::Entity e) { w.template SetEnabled<MoveStateTag>(e, true); }},
        {"not attacking", [](auto& w, Ecs::Entity e) { w.template SetEnabled<AttackStateTag>(e, false); }},
        {"paused", [](auto& w, Ecs::Entity e) {
             w.template SetEnabled<PauseStateTag>(e, true);
             w.template SetEnabled<PlayStateTag>(e, false);
         }},
        {"new, both state tags on", [](auto& w, Ecs::Entity e) { w.template SetEnabled<PauseStateTag>(e, true); }},
        {"not in play", [](auto& w, Ecs::Entity e) { w.template SetEnabled<PlayStateTag>(e, false); }},
        {"no enemy", [](auto& w, Ecs::Entity e) { w.Manager().template RemoveComponent<EnemyTag>(e); }},
        {"no melee attacker", [](auto& w, Ecs::Entity e) { w.Manager().template RemoveComponent<MeleeAttackerTag>(e); }},
    };
    std::vector<Ecs::Entity> idle;
    for (const Case& c : cases) {
        const Ecs::Entity e = Enemy({{}, 5, 5}, dueNow);
        c.change(world, e);
        idle.push_back(e);
    }
    // This enemy differs from the others only in being left unchanged. Its single hit of 5 proves
    // that the frame did run attacks, and that none of the others added one.
    const Ecs::Entity attacking = Enemy({{}, 5, 5}, dueNow);
    world.Frame();

    EXPECT_EQ(TakeHits(target), std::vector<float>{5.0f});
    EXPECT_EQ(world.Get<DamageTimeData>(attacking).CurrentAttackTime, 0.0f);
    // The idle enemies were stored in the order of the cases, so one index finds both the entity
    // and its name.
    for (size_t i = 0; i < idle.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(world.Get<DamageTimeData>(idle[i]).CurrentAttackTime, 0.05f) << "kept, not counted or reset";
        EXPECT_EQ(world.Get<Ecs::LocalTransform>(idle[i]).Rotation, Math::Identity()) << "not turned";
        EXPECT_EQ(world.Get<RandomData>(idle[i]).Random, RandomGenerator::FromSeed(1));
    }
}

TEST_F(EnemyMelee, WithoutAShieldEntityOrATargetNoEnemyAttacks) {
    for (const bool withShield : {false, true}) {
        SCOPED_TRACE(withShield ? "a shield, no target" : "a target, no shield");
        // A separate world is needed because each round must lack one of the two entities
        // altogether.
        Tests::SystemTestWorld local;
        local.Add<Systems::EnemyMeleeDamageSystem>();
        Ecs::EntityManager& manager = local.Manager();
        if (withShield) manager.CreateEntity<SkillTag, ShieldSkillTag, UnlockedSkillTag, ShieldSkillData, SkillFollowData>();
        // The holder has a buffer in both rounds and gets TargetTag only in the one without a
        // shield, so a stray hit would be seen either way.
        const Ecs::Entity holder = manager.CreateEntity<TakeDamageBuffer, Ecs::LocalTransform>();
        if (!withShield) manager.AddComponent<TargetTag>(holder);
        const Ecs::Entity enemy = manager.CreateEntity<MeleeAttackerTag, EnemyTag, AttackStateTag, PlayStateTag, MoveStateTag,
                                                       PauseStateTag, DamageData, DamageTimeData, RandomData,
                                                       Ecs::LocalTransform>();
        manager.SetComponentEnabled<MoveStateTag>(enemy, false);
        manager.SetComponentEnabled<PauseStateTag>(enemy, false);
        manager.SetComponentData(enemy, DamageData{{}, 5, 5});
        local.Frame();
        local.Frame();
        EXPECT_EQ(manager.GetComponentData<DamageTimeData>(enemy).CurrentAttackTime, 0.0f);
        EXPECT_EQ(manager.GetBuffer<TakeDamageBuffer>(holder).Length(), 0);
    }
}

TEST_F(EnemyMelee, TheFirstHitToReachAnUpShieldBreaksItAndTheNextOneInTheSameFrameLands) {
    const Ecs::Entity target = Target();
    const Ecs::Entity shield = Shield(true);
    // The enemies are created in this order and handled in it, so the 10 meets the shield first.
    // Different damages show which hit was absorbed.
    const Ecs::Entity first = EveryFrame(10, 11);
    const Ecs::Entity second = EveryFrame(20, 22);
    world.Frame();

    EXPECT_EQ(TakeHits(target), std::vector<float>{20.0f}) << "the first enemy in chunk order is absorbed";
    const ShieldSkillData broken = world.Get<ShieldSkillData>(shield);
    EXPECT_FALSE(broken.IsActive);
    // Breaking sets the count back to 0, so the shield starts a new count when it returns.
    EXPECT_EQ(broken.CurrentProtectCount, 0);
    // The recovery runs after the damage: the break shows, and counts, in the same frame.
    EXPECT_EQ(broken.CurrentLifeTime, Dt);
    EXPECT_EQ(world.Get<SkillFollowData>(shield).YPosition, -100.0f);
    EXPECT_EQ(broken.MaxLifeTime, 5.0f);
    EXPECT_EQ(broken.Level, 1);

    // The absorbed attack still drew its interval and its damage, and restarted its timer.
    for (const auto& [enemy, seed] : {std::pair{first, 11u}, std::pair{second, 22u}}) {
        RandomGenerator expected = RandomGenerator::FromSeed(seed);
        // One step stands for the interval draw and one for the damage draw; each moves the
        // generator on by one state.
        expected.NextState();
        expected.NextState();
        EXPECT_EQ(world.Get<RandomData>(enemy).Random, expected);
        EXPECT_EQ(world.Get<DamageTimeData>(enemy).CurrentAttackTime, 0.0f);
    }

    // Broken, it lets every hit through.
    world.Frame();
    // Only two frames of the 5 second recovery have passed, so the shield is still down.
    EXPECT_EQ(TakeHits(target), (std::vector<float>{10.0f, 20.0f}));
    EXPECT_EQ(world.World.GetExistingSystem<Systems::EnemyMeleeDamageSystem>()->AbsorbedHits, 1) << "the fight's count";
}

TEST_F(EnemyMelee, AShieldCountingSeveralHitsLetsThemThroughUntilTheCountIsReached) {
    const Ecs::Entity target = Target();
    const Ecs::Entity shield = Shield(true, {{}, 5.0f, 0.0f, 3, 0, true, 2});
    EveryFrame(8);
    struct Step {
        std::vector<float> hits;
        int count;
        bool up;
    };
    // With three hits needed, the first two land and raise the count to 1 and 2. The third reaches
    // 3, is absorbed, breaks the shield and clears the count. The fourth lands, and the count
    // stays 0 because a broken shield does not count hits.
    const Step steps[] = {{{8.0f}, 1, true}, {{8.0f}, 2, true}, {{}, 0, false}, {{8.0f}, 0, false}};
    for (const Step& step : steps) {
        world.Frame();
        EXPECT_EQ(TakeHits(target), step.hits);
        EXPECT_EQ(world.Get<ShieldSkillData>(shield).CurrentProtectCount, step.count);
        EXPECT_EQ(world.Get<ShieldSkillData>(shield).IsActive, step.up);
    }
}

TEST_F(EnemyMelee, ALockedShieldLetsEveryHitThroughAndIsLeftAlone) {
    const Ecs::Entity target = Target();
    const ShieldSkillData up{{}, 5.0f, 0.25f, 1, 0, true, 1};
    // With a recovery time of 0, an unlocked shield in this state would be up again after its
    // first counted frame. Here it has to stay down.
    const ShieldSkillData down{{}, 0.0f, 0.0f, 1, 0, false, 1};
    for (const ShieldSkillData& data : {up, down}) {
        const Ecs::Entity shield = Shield(false, data);
        const Ecs::Entity enemy = EveryFrame(4);
        world.Frame();
        world.Frame();
        EXPECT_EQ(TakeHits(target), (std::vector<float>{4.0f, 4.0f}));
        const ShieldSkillData after = world.Get<ShieldSkillData>(shield);
        EXPECT_EQ(after.IsActive, data.IsActive);
        EXPECT_EQ(after.CurrentProtectCount, 0);
        EXPECT_EQ(after.CurrentLifeTime, data.CurrentLifeTime) << "a locked shield does not recover";
        EXPECT_EQ(world.Get<SkillFollowData>(shield).YPosition, 7.0f);
        // Both entities go before the next round. A leftover enemy would add its own 4 to each
        // frame's hits, and there would be two shields.
        Manager().DestroyEntity(shield);
        Manager().DestroyEntity(enemy);
    }
}

TEST_F(EnemyMelee, ABrokenShieldComesBackOnceItsTimeIsStrictlyPastItsRecoveryTime) {
    Target();
    // The recovery time is what three frames add up to, so the third frame reaches it exactly.
    const float threeFrames = Dt + Dt + Dt;
    const Ecs::Entity shield = Shield(true, {{}, threeFrames, 0.0f, 1, 0, false, 1});
    struct Step {
        float time;
        bool up;
        float height;
    };
    // The height is written for the state the shield had before the update raised it, so the
    // fourth frame reports it up but still at -100. The fifth writes 1 and leaves the time alone,
    // as a raised shield does not count it.
    const Step steps[] = {
        {Dt, false, -100.0f},
        {Dt + Dt, false, -100.0f},
        {threeFrames, false, -100.0f},       // at the recovery time, not past it
        {threeFrames + Dt, true, -100.0f},   // back up, shown from the next update on
        {threeFrames + Dt, true, 1.0f},      // the time is not reset when it comes back
    };
    for (const Step& step : steps) {
        world.Frame();
        const ShieldSkillData data = world.Get<ShieldSkillData>(shield);
        EXPECT_EQ(data.CurrentLifeTime, step.time);
        EXPECT_EQ(data.IsActive, step.up);
        EXPECT_EQ(world.Get<SkillFollowData>(shield).YPosition, step.height);
    }

    // Breaking again starts the recovery from 0.
    EveryFrame(3);
    // The recovered shield takes the hit of 3 and breaks on it, as it needs one. Its old time of
    // four frames is dropped, and the recovery in the same frame adds the first Dt.
    world.Frame();
    EXPECT_FALSE(world.Get<ShieldSkillData>(shield).IsActive);
    EXPECT_EQ(world.Get<ShieldSkillData>(shield).CurrentLifeTime, Dt);
}

TEST_F(EnemyMelee, AnAttackingEnemyTurnsAboutTheVerticalTowardsTheTargetAndNeverToANaN) {
    Target(float3(0, 0, 0));
    Shield(false);
    // The interval of 1e9 seconds keeps these enemies from attacking while they still count as
    // attacking, so only the turn is under test.
    const DamageTimeData never{{}, 0.0f, 1e9f, 1e9f, 1e9f};
    // Below and to the side of the target: the turn ignores the height.
    const Ecs::Entity aside = Enemy({{}, 1, 1}, never, 1, float3(-3, -5, -4));
    // Standing on the target, or straight under it: no direction to look in, so it turns towards
    // the identity rotation.
    const Ecs::Entity onTop = Enemy({{}, 1, 1}, never, 1, float3(0, 0, 0));
    const Ecs::Entity below = Enemy({{}, 1, 1}, never, 1, float3(0, -2, 0));
    // The two enemies without a direction start a quarter turn away from the identity. Starting at
    // the identity would hide whether they turn at all; one frame takes them from 90 to 60
    // degrees.
    const quaternion quarter = glm::angleAxis(glm::radians(90.0f), float3(0, 1, 0));
    for (Ecs::Entity e : {onTop, below}) {
        auto pose = world.Get<Ecs::LocalTransform>(e);
        pose.Rotation = quarter;
        Manager().SetComponentData(e, pose);
    }
    world.Frame();

    // A third of the way (DeltaTime x 10) from the identity to facing (0.6, 0, 0.8).
    const float3 facing = world.Get<Ecs::LocalTransform>(aside).Rotation * float3(0, 0, 1);
    // The direction to the target is (3, 5, 4). Without the height it becomes (3, 0, 4) / 5, about
    // 36.9 degrees from plus Z, of which the first frame covers about 12.3.
    EXPECT_NEAR(facing.y, 0.0f, 1e-6f);
    EXPECT_NEAR(std::atan2(facing.x, facing.z), std::atan2(0.6f, 0.8f) / 3.0f, 1e-5f);
    for (Ecs::Entity e : {onTop, below}) {
        const quaternion q = world.Get<Ecs::LocalTransform>(e).Rotation;
        ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        const float3 f = q * float3(0, 0, 1);
        EXPECT_NEAR(std::atan2(f.x, f.z), glm::radians(90.0f) * (1.0f - 1.0f / 3.0f), 1e-5f);
    }

    // Each frame leaves two thirds of the remaining angle, so after 60 more the rest is far below
    // the tolerance.
    for (int i = 0; i < 60; ++i) world.Frame();
    const float3 settled = world.Get<Ecs::LocalTransform>(aside).Rotation * float3(0, 0, 1);
    EXPECT_NEAR(settled.x, 0.6f, 1e-4f);
    EXPECT_NEAR(settled.z, 0.8f, 1e-4f);
}

}  // namespace
