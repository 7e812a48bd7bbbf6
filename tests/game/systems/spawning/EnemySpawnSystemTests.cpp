/*
 * Checks when, where and what an enemy spawner spawns, and how its waves change it. The fixture
 * tests build a target, templates and spawners, step time with Frame() and read the copies and the
 * spawner's own components back. The other tests mostly call the static functions of EnemySpawnJob
 * on plain data, without a world. Randomness comes from the generator stored on the spawner, so a
 * fixed starting state makes each result repeatable and the final state shows how many draws were
 * made. The last test runs spawning together with the matrix system to check their order within a
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/LocalToWorldSystem.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/systems/spawning/EnemySpawnJob.h"
#include "game/systems/spawning/EnemySpawnSystem.h"
#include "support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::SkillParticleType;
using Systems::EnemySpawnJob;

// The parameters are not in the order of the fields. A disableId of -1 is no position in a list,
// so switching this entry on pushes nobody out.
EnemyEntitiesBuffer Entry(Ecs::Entity enemy, float probability, bool canSpawn, int disableId = -1, int expType = 1,
                          SkillParticleType type = SkillParticleType::DyingCrabs) {
    EnemyEntitiesBuffer entry;
    entry.Enemy = enemy;
    entry.Probability = probability;
    entry.CanSpawn = canSpawn;
    entry.ExpTypeIndex = expType;
    entry.DisableId = disableId;
    entry.EnemyType = type;
    return entry;
}

// Running time, spawn count and wave level are left at their starting value of zero, so the first
// spawn comes after a full interval.
SpawnDynamicData Timer(float maxTime, int maxCounter) {
    SpawnDynamicData dynamic;
    dynamic.MaxTime = maxTime;
    dynamic.MaxCounter = maxCounter;
    return dynamic;
}

// The state is used as given, without hashing, so a test can step a second generator from the same
// number and compare.
RandomData Generator(uint32_t state) { return RandomData{{}, RandomGenerator{state}}; }

// A generator whose next float draw is exactly k / 2^23.
RandomData DrawingNext(uint32_t k) { return Generator(k << 9); }

class EnemySpawn : public ::testing::Test {
protected:
    EnemySpawn() { NewWorld(); }

    // Replaces the whole world, so entity handles from before the call no longer mean anything.
    // Elapsed time is not reset and runs on into the new world.
    void NewWorld() {
        world = std::make_unique<Ecs::World>();
        world->AddSystem<Systems::EnemySpawnSystem>();
    }
    Ecs::EntityManager& Manager() { return world->EntityManager(); }

    Ecs::Entity Target(float3 position) {
        const Ecs::Entity target = Manager().CreateEntity<TargetTag, Ecs::LocalTransform>();
        Manager().SetComponentData(target, Ecs::LocalTransform::FromPosition(position));
        return target;
    }

    // An enemy template as the bakers leave it: every enableable tag on. `marker` tells its copies
    // apart from the other kinds'.
    Ecs::Entity EnemyTemplate(float marker) {
        const Ecs::Entity enemy =
            Manager().CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, Ecs::LocalToWorld, EnemyTag, EnemyOffsetData,
                                   DestroyTag, AttackStateTag, InRangeTag, MoveStateTag, MoveTag, PlayStateTag,
                                   PauseStateTag>();
        // Offset.x serves as the marker because spawning leaves it as baked; Marker() reads it
        // from the copies.
        Manager().SetComponentData(enemy, EnemyOffsetData{{}, float3(marker, 0.0f, 0.0f)});
        // The baked pose is far from anything a spawn should give: position 100 on each axis,
        // scale 3 and a turn of one radian. A copy that kept part of it would fail the checks on
        // position, rotation or scale.
        Ecs::LocalTransform baked;
        baked.Position = float3(100.0f, 100.0f, 100.0f);
        baked.Scale = 3.0f;
        baked.Rotation = glm::angleAxis(1.0f, float3(0.0f, 1.0f, 0.0f));
        Manager().SetComponentData(enemy, baked);
        Manager().SetComponentData(enemy, Ecs::LocalToWorld{{}, baked.ToMatrix()});
        return enemy;
    }

    // A playing spawner.
    Ecs::Entity Spawner(SpawnDynamicData dynamic, float maxDistance, RandomData random,
                        const std::vector<EnemyEntitiesBuffer>& enemies) {
        const Ecs::Entity spawner =
            Manager().CreateEntity<EnemySpawnerTag, PlayStateTag, PauseStateTag, SpawnDistanceData, SpawnDynamicData,
                                   RandomData, EnemyEntitiesBuffer>();
        // Creation leaves both state tags on, which counts as not yet in play, so pause has to go
        // off before the spawner does anything.
        Manager().SetComponentEnabled<PauseStateTag>(spawner, false);
        Manager().SetComponentData(spawner, SpawnDistanceData{{}, maxDistance});
        Manager().SetComponentData(spawner, dynamic);
        Manager().SetComponentData(spawner, random);
        auto list = Manager().GetBuffer<EnemyEntitiesBuffer>(spawner);
        for (const EnemyEntitiesBuffer& entry : enemies) list.Add(entry);
        return spawner;
    }

    // Live copies, oldest first (they all share one archetype and none is removed).
    std::vector<Ecs::Entity> Enemies() {
        // Templates carry EnemyTag too, but TemplateTag keeps them out of this query.
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>()).ToEntityArray();
    }

    float Marker(Ecs::Entity enemy) { return Manager().GetComponentData<EnemyOffsetData>(enemy).Offset.x; }
    SpawnDynamicData Dynamic(Ecs::Entity spawner) { return Manager().GetComponentData<SpawnDynamicData>(spawner); }
    // Each draw moves the state on by one step, so comparing it shows whether and how often the
    // spawner drew.
    uint32_t State(Ecs::Entity spawner) { return Manager().GetComponentData<RandomData>(spawner).Random.State; }
    std::vector<bool> Flags(Ecs::Entity spawner) {
        std::vector<bool> flags;
        for (const EnemyEntitiesBuffer& entry : Manager().GetBuffer<EnemyEntitiesBuffer>(spawner))
            flags.push_back(entry.CanSpawn);
        return flags;
    }

    // Delta drives the spawn timers. A test picks it against the interval to decide on which frame
    // a spawn falls due.
    void Frame(float delta) {
        world->SetTime(elapsed += delta, delta);
        world->Update();
    }

    // Held by pointer so that NewWorld() can swap it in the middle of a test.
    std::unique_ptr<Ecs::World> world;
    double elapsed = 0.0;
};

TEST_F(EnemySpawn, RingPointsAndPicksFollowTheSpawnersGeneratorBitExactly) {
    const Ecs::Entity kinds[] = {EnemyTemplate(0.0f), EnemyTemplate(1.0f), EnemyTemplate(2.0f)};
    Target(float3(3.0f, 0.5f, -2.0f));
    // Frames of 0.1 s exceed the 0.05 s interval, so each frame spawns once, and five spawns stay
    // below the 10 that would end the wave. The weight 5 belongs to a disabled entry and does not
    // count: kind 0 has a share of 1/4 and kind 2 the rest.
    const Ecs::Entity spawner = Spawner(Timer(0.05f, 10), 4.0f, Generator(0x2545F491u),
                                        {Entry(kinds[0], 1.0f, true), Entry(kinds[1], 5.0f, false),
                                         Entry(kinds[2], 3.0f, true)});
    struct Expected {
        // Hexadecimal floats state the exact bits, so the comparison needs no tolerance. The first
        // point is about (10.80, 8.14), which is 12.79 from the target at (3, -2) and so inside
        // the ring from 4 to 14.
        float x, z;
        float kind;
    };
    // Each spawn draws angle, distance, then the pick; none of these points needed a second try.
    const Expected expected[] = {
        {0x1.59b932p+3f, 0x1.047446p+3f, 2.0f},
        {-0x1.312f8p-3f, 0x1.e39aep-2f, 2.0f},
        {0x1.8d1a32p+3f, -0x1.2244a8p+1f, 0.0f},
        {-0x1.63898p+1f, -0x1.61db26p+2f, 0.0f},
        {-0x1.07c768p+2f, -0x1.0b92e8p+3f, 2.0f},
    };
    for (int frame = 0; frame < 5; ++frame) Frame(0.1f);

    const std::vector<Ecs::Entity> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 5u);
    for (size_t i = 0; i < enemies.size(); ++i) {
        const auto transform = Manager().GetComponentData<Ecs::LocalTransform>(enemies[i]);
        // Height comes from the target and not from the template.
        EXPECT_EQ(transform.Position, float3(expected[i].x, 0.5f, expected[i].z)) << "spawn " << i;
        EXPECT_EQ(transform.Rotation, Math::Identity()) << "spawn " << i;
        EXPECT_EQ(transform.Scale, 1.0f) << "spawn " << i;
        EXPECT_EQ(Marker(enemies[i]), expected[i].kind) << "spawn " << i;
    }
    // The state after fifteen draws, three for each of the five spawns. One draw more or less
    // anywhere would change it.
    EXPECT_EQ(State(spawner), 0x268a56bcu);
    EXPECT_EQ(Dynamic(spawner).CurrentCounter, 5);
}

TEST_F(EnemySpawn, APointWithinATenthOfTheOriginIsDrawnAgain) {
    const Ecs::Entity kind = EnemyTemplate(0.0f);
    Target(float3(0.0f));
    // From state 1 the first distance drawn is 0.00063: the point would sit on the origin.
    const Ecs::Entity spawner = Spawner(Timer(0.05f, 10), 0.0f, Generator(1u), {Entry(kind, 1.0f, true)});
    Frame(0.1f);

    const std::vector<Ecs::Entity> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 1u);
    // The second attempt gives about (6.13, 0.61), roughly 6.2 from the origin, and is accepted.
    EXPECT_EQ(Manager().GetComponentData<Ecs::LocalTransform>(enemies[0]).Position,
              float3(0x1.8891b2p+2f, 0.0f, 0x1.37c1c6p-1f));
    // Two attempts of two draws, then the pick.
    RandomGenerator fiveDraws{1u};
    for (int i = 0; i < 5; ++i) fiveDraws.NextState();
    // The first check counts the draws. The second pins the number itself, so a change in the
    // generator's step is noticed even though both sides of the first check would follow it.
    EXPECT_EQ(State(spawner), fiveDraws.State);
    EXPECT_EQ(State(spawner), 0x8ef917d1u);
}

TEST(EnemySpawnRing, StaysBetweenItsRadiiAtTheTargetsHeightAndOffTheOrigin) {
    struct Case {
        float3 target;
        float maxDistance;
    };
    // The third target lies about 0.07 from the origin, closer than the 0.1 limit, so the
    // forbidden spot overlaps the middle of its ring. In the second case the ring runs from 12 to
    // 22 around the target.
    const Case cases[] = {{float3(0.0f), 0.0f}, {float3(3.0f, 1.5f, -7.0f), 12.0f}, {float3(-0.05f, 0.0f, 0.05f), 0.0f}};
    for (const Case& c : cases) {
        RandomData random = Generator(0x1234567u);
        const SpawnDistanceData distance{{}, c.maxDistance};
        float nearest = std::numeric_limits<float>::max(), farthest = 0.0f;
        for (int i = 0; i < 20000; ++i) {
            // The generator is passed by reference and moves on with each call, so the 20000
            // points form one running sequence.
            const float3 point = EnemySpawnJob::GenerateRandomPosition(random, c.target, distance);
            ASSERT_EQ(point.y, c.target.y);
            // This distance is measured from the world origin, while the ring below is measured
            // from the target.
            ASSERT_GE(glm::length(point), 0.1f);
            const float horizontal = std::hypot(point.x - c.target.x, point.z - c.target.z);
            nearest = std::min(nearest, horizontal);
            farthest = std::max(farthest, horizontal);
        }
        // The small tolerance covers float rounding when the target's position is added and
        // subtracted again.
        EXPECT_GE(nearest, c.maxDistance - 1e-4f) << "ring at " << c.maxDistance;
        EXPECT_LE(farthest, c.maxDistance + 10.0f + 1e-4f) << "ring at " << c.maxDistance;
        // The whole width of the ring is used, not a narrower band of it.
        EXPECT_LT(nearest, c.maxDistance + 0.5f);
        // An even spread over a width of 10 would put about 1000 of the 20000 points into each
        // outer half unit, so missing one would mean a narrowed range.
        EXPECT_GT(farthest, c.maxDistance + 9.5f);
    }
}

TEST_F(EnemySpawn, ACopyCarriesItsEntrysRemainsRecordAndStartsNeitherDoomedNorAttacking) {
    const Ecs::Entity kind = EnemyTemplate(0.0f);
    Target(float3(5.0f, 0.0f, 5.0f));
    // Experience index 3 and DyingGolem differ from the defaults of Entry(), so a copy filled with
    // defaults would not pass.
    Spawner(Timer(0.05f, 10), 2.0f, Generator(99u), {Entry(kind, 1.0f, true, -1, 3, SkillParticleType::DyingGolem)});
    Frame(0.1f);

    const std::vector<Ecs::Entity> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 1u);
    const Ecs::Entity enemy = enemies[0];
    const auto remains = Manager().GetComponentData<AfterDyingCleanupData>(enemy);
    // The remains record starts at zero and not at the spawn point.
    EXPECT_EQ(remains.LastPosition, float3(0.0f));
    EXPECT_EQ(remains.Value, 3);
    EXPECT_EQ(Manager().GetComponentData<EnemyTagCleanupData>(enemy).ParticleType, SkillParticleType::DyingGolem);
    // The template has these three tags on and a copy inherits them, so spawning must switch them
    // off; otherwise a new enemy would begin marked for destruction and attacking.
    EXPECT_FALSE(Manager().IsComponentEnabled<DestroyTag>(enemy));
    EXPECT_FALSE(Manager().IsComponentEnabled<AttackStateTag>(enemy));
    EXPECT_FALSE(Manager().IsComponentEnabled<InRangeTag>(enemy));
    // Everything else keeps the baked state; the start-up systems sort the state tags out.
    EXPECT_TRUE(Manager().IsComponentEnabled<MoveStateTag>(enemy));
    EXPECT_TRUE(Manager().IsComponentEnabled<PlayStateTag>(enemy));
    EXPECT_TRUE(Manager().IsComponentEnabled<PauseStateTag>(enemy));
    EXPECT_FALSE(Manager().HasComponent<Ecs::TemplateTag>(enemy));

    // The template itself is left as baked.
    EXPECT_FALSE(Manager().HasComponent<AfterDyingCleanupData>(kind));
    EXPECT_TRUE(Manager().IsComponentEnabled<DestroyTag>(kind));
    EXPECT_EQ(Manager().GetComponentData<Ecs::LocalTransform>(kind).Scale, 3.0f);
}

TEST_F(EnemySpawn, ATimerSpawnsOnceWhenItReachesTheIntervalAndDropsTheSurplus) {
    struct Case {
        float maxTime;
        std::vector<float> deltas;
        std::vector<int> spawnedAfter;  // enemies after each frame
        float currentTimeAtEnd;
    };
    // The times are sums of powers of two and therefore exact in a float, which lets the checks
    // use equality. In the first case the timer runs 0.5, then 1.0 and a spawn back to 0, then
    // 0.5.
    const Case cases[] = {
        {1.0f, {0.5f, 0.5f, 0.5f}, {0, 1, 1}, 0.5f},   // reaching the interval exactly spawns
        {1.0f, {5.0f, 0.25f}, {1, 1}, 0.25f},          // one spawn for a long frame, restarting at 0
        {0.25f, {3.0f, 3.0f, 3.0f}, {1, 2, 3}, 0.0f},  // never two spawns in one frame
    };
    for (const Case& c : cases) {
        // A fresh world for each case lets the enemy count start from zero again.
        NewWorld();
        const Ecs::Entity kind = EnemyTemplate(0.0f);
        // With the target 20 away and the ring reaching 10 at most, no point comes near the origin
        // and none is drawn again.
        Target(float3(20.0f, 0.0f, 0.0f));
        const Ecs::Entity spawner = Spawner(Timer(c.maxTime, 100), 0.0f, Generator(7u), {Entry(kind, 1.0f, true)});
        for (size_t i = 0; i < c.deltas.size(); ++i) {
            Frame(c.deltas[i]);
            EXPECT_EQ(int(Enemies().size()), c.spawnedAfter[i]) << "interval " << c.maxTime << ", frame " << i;
        }
        EXPECT_EQ(Dynamic(spawner).CurrentTime, c.currentTimeAtEnd) << "interval " << c.maxTime;
    }
}

TEST_F(EnemySpawn, WavesShortenTheIntervalAndSwitchOnTheListEntryByEntry) {
    const Ecs::Entity kinds[] = {EnemyTemplate(0.0f), EnemyTemplate(1.0f), EnemyTemplate(2.0f)};
    Target(float3(20.0f, 0.0f, 0.0f));
    // Only the last entry starts enabled; two spawns make a wave.
    const Ecs::Entity spawner = Spawner(Timer(1.0f, 2), 0.0f, Generator(0xC0FFEEu),
                                        {Entry(kinds[0], 1.0f, false), Entry(kinds[1], 1.0f, false),
                                         Entry(kinds[2], 1.0f, true)});
    struct Snapshot {
        int afterFrame;
        int waveLevel;
        float maxTime;
        std::vector<bool> flags;
    };
    // At 0.25 s a frame: intervals 1, 0.75, 0.5625, 0.421875 take 4, 3, 3 and 2 frames.
    const Snapshot snapshots[] = {
        {7, 0, 1.0f, {false, false, true}},
        {8, 1, 0.75f, {true, false, true}},
        {14, 2, 0.5625f, {true, true, true}},
        {20, 3, 0.421875f, {true, true, true}},
        {24, 4, 0.31640625f, {true, true, true}},
    };
    std::vector<int> spawnFrames;
    size_t next = 0;
    for (int frame = 1; frame <= 24; ++frame) {
        const size_t before = Enemies().size();
        Frame(0.25f);
        // A frame spawns at most once per spawner, so a larger count marks exactly one spawn.
        if (Enemies().size() > before) spawnFrames.push_back(frame);
        if (next < std::size(snapshots) && snapshots[next].afterFrame == frame) {
            const Snapshot& s = snapshots[next++];
            EXPECT_EQ(Dynamic(spawner).WaveLevel, s.waveLevel) << "after frame " << frame;
            EXPECT_EQ(Dynamic(spawner).MaxTime, s.maxTime) << "after frame " << frame;
            EXPECT_EQ(Dynamic(spawner).MaxCounter, 2) << "after frame " << frame;
            EXPECT_EQ(Flags(spawner), s.flags) << "after frame " << frame;
        }
    }
    EXPECT_EQ(spawnFrames, (std::vector<int>{4, 8, 11, 14, 17, 20, 22, 24}));
    // Before the first wave ended only the entry the designer enabled could spawn.
    const std::vector<Ecs::Entity> enemies = Enemies();
    // The pick comes before the wave step, so the spawn that ends the first wave still chooses
    // from the old flags.
    EXPECT_EQ(Marker(enemies[0]), 2.0f);
    EXPECT_EQ(Marker(enemies[1]), 2.0f);
}

TEST(EnemySpawnWaves, CountAndIntervalFollowTheWaveSchedule) {
    SpawnDynamicData dynamic = Timer(1.0f, 10);
    // The schedule does not depend on the entries, and an empty list is accepted by
    // CounterProcess.
    std::vector<EnemyEntitiesBuffer> none;
    std::vector<int> counts{dynamic.MaxCounter};
    std::vector<float> times{dynamic.MaxTime};
    while (dynamic.WaveLevel < 14) {
        const int wave = dynamic.WaveLevel;
        // One call counts as one spawn. When the count reaches MaxCounter the wave ends, the count
        // returns to 0 and the next wave's values are set.
        EnemySpawnJob::CounterProcess(dynamic, none);
        if (dynamic.WaveLevel != wave) {
            ASSERT_EQ(dynamic.CurrentCounter, 0);
            counts.push_back(dynamic.MaxCounter);
            times.push_back(dynamic.MaxTime);
        }
    }
    // Each count is the previous one times 1.1, cut to a whole number: 10 gives 11, 19 gives 20.9
    // and so 20, and from 20 on the step is 2.
    EXPECT_EQ(counts, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28}));
    // Each interval is three quarters of the one before until the floor of 0.05 s. After 0.0563
    // the next value would be about 0.0422, so it is held at 0.05.
    const float expectedTimes[] = {1.0f, 0.75f, 0.5625f, 0.421875f, 0.31640625f, 0.2373047f, 0.1779785f, 0.1334839f,
                                   0.1001129f, 0.0750847f, 0.0563135f, 0.05f, 0.05f, 0.05f, 0.05f};
    ASSERT_EQ(times.size(), std::size(expectedTimes));
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expectedTimes[i], 1e-7f) << "wave " << i;
    // The floor has to be met exactly, while the values above it may differ by rounding.
    EXPECT_EQ(times.back(), 0.05f);
}

TEST(EnemySpawnWaves, ANotANumberIntervalFallsToTheFloor) {
    // Comparisons with NaN are false, so the floor must be what remains when the comparison fails.
    // A NaN left in place would make every check of the timer against it false. With a count of 1
    // a single call ends the wave.
    SpawnDynamicData dynamic = Timer(std::numeric_limits<float>::quiet_NaN(), 1);
    std::vector<EnemyEntitiesBuffer> none;
    EnemySpawnJob::CounterProcess(dynamic, none);
    EXPECT_EQ(dynamic.MaxTime, 0.05f);
}

TEST(EnemySpawnWaves, SwitchingOnAnEntrySwitchesOffItsDisableIdUntilTheNextWave) {
    // Entry 2 pushes entry 1 out and entry 3 pushes entry 2 out; every wave revisits all positions
    // below the wave count, so a pushed-out entry comes back and pushes its own target out.
    std::vector<EnemyEntitiesBuffer> list = {Entry({}, 1.0f, false), Entry({}, 1.0f, true),
                                             Entry({}, 1.0f, false, 1), Entry({}, 1.0f, false, 2)};
    SpawnDynamicData dynamic = Timer(1.0f, 1);
    // Positions are visited in ascending order, and an entry that is already on pushes nobody. In
    // wave 5 position 1 is on when visited, then position 2 comes on and switches it off. In wave
    // 6 position 1 returns, and position 2, already on, leaves it alone.
    const std::vector<std::vector<bool>> afterWave = {
        {true, true, false, false},   // 1: position 0 on
        {true, true, false, false},   // 2: positions 0 and 1 already on
        {true, false, true, false},   // 3: 2 on, pushing 1 off
        {true, true, false, true},    // 4: 1 back on; 3 on, pushing 2 off
        {true, false, true, true},    // 5: 2 back on, pushing 1 off
        {true, true, true, true},     // 6: 1 back on; nobody left to push
        {true, true, true, true},
    };
    for (size_t wave = 0; wave < afterWave.size(); ++wave) {
        // Held at 1 so that each call ends exactly one wave.
        dynamic.MaxCounter = 1;
        EnemySpawnJob::CounterProcess(dynamic, list);
        std::vector<bool> flags;
        for (const auto& entry : list) flags.push_back(entry.CanSpawn);
        EXPECT_EQ(flags, afterWave[wave]) << "wave " << wave + 1;
    }
}

TEST(EnemySpawnWaves, ADisableIdOutsideTheListWritesNothingBeyondIt) {
    // A third entry lies right behind the list in memory. DisableId 2 is one past the end, so
    // writing through it would switch that entry off.
    struct Guarded {
        EnemyEntitiesBuffer list[2];
        EnemyEntitiesBuffer after;
    } memory{{Entry({}, 1.0f, false, 2), Entry({}, 1.0f, false, -7)}, Entry({}, 1.0f, true)};
    SpawnDynamicData dynamic = Timer(1.0f, 1);
    // Starting at level 1, the single call below begins wave 2, which visits both positions and so
    // tries both bad ids.
    dynamic.WaveLevel = 1;
    EnemySpawnJob::CounterProcess(dynamic, std::span<EnemyEntitiesBuffer>(memory.list, 2));
    EXPECT_TRUE(memory.list[0].CanSpawn);
    EXPECT_TRUE(memory.list[1].CanSpawn);
    EXPECT_TRUE(memory.after.CanSpawn);
}

TEST(EnemySpawnPick, DrawsAgainstTheRunningShareOfTheEnabledWeights) {
    // Positions 1 and 3 are enabled with weights 1 and 3: shares 0.25 and 1.
    const std::vector<EnemyEntitiesBuffer> list = {Entry({}, 9.0f, false), Entry({}, 1.0f, true),
                                                   Entry({}, 9.0f, false), Entry({}, 3.0f, true)};
    struct Case {
        uint32_t k;  // the draw is k / 2^23
        int picked;
    };
    // 2^21 / 2^23 is exactly 0.25, and a draw equal to the share still picks position 1; the next
    // larger draw goes to position 3. The largest draw is just under 1, so position 3 catches
    // everything that remains.
    const Case cases[] = {
        {1u, 1}, {1u << 21, 1}, {(1u << 21) + 1, 3}, {(1u << 22), 3}, {(1u << 23) - 1, 3},
    };
    for (const Case& c : cases) {
        // The draw uses the top 23 bits of the state, which is where shifting k left by 9 puts it.
        RandomData random = DrawingNext(c.k);
        EXPECT_EQ(EnemySpawnJob::GetRandomIndex(list, random), c.picked) << "draw " << c.k << " / 2^23";
        EXPECT_EQ(random.Random.State, RandomGenerator::Step(c.k << 9)) << "one draw per pick";
    }
}

TEST(EnemySpawnPick, FallsBackToTheFirstEntryButStillDraws) {
    struct Case {
        const char* what;
        std::vector<EnemyEntitiesBuffer> list;
    };
    // In both lists the enabled weights add up to 0, so there is no share to draw against.
    // Position 0 is returned although it is not enabled in either list.
    const Case cases[] = {
        {"nothing enabled", {Entry({}, 1.0f, false), Entry({}, 2.0f, false)}},
        {"enabled weights all zero", {Entry({}, 5.0f, false), Entry({}, 0.0f, true)}},
    };
    for (const Case& c : cases) {
        RandomData random = Generator(0xABCDEFu);
        EXPECT_EQ(EnemySpawnJob::GetRandomIndex(c.list, random), 0) << c.what;
        // The draw is made even though it decides nothing, so the number of draws per spawn does
        // not depend on the list.
        EXPECT_EQ(random.Random.State, RandomGenerator::Step(0xABCDEFu)) << c.what;
    }
}

TEST_F(EnemySpawn, APausedSpawnerHoldsItsTimerAndResumesFromIt) {
    const Ecs::Entity kind = EnemyTemplate(0.0f);
    Target(float3(20.0f, 0.0f, 0.0f));
    const Ecs::Entity spawner = Spawner(Timer(1.0f, 10), 0.0f, Generator(5u), {Entry(kind, 1.0f, true)});
    // Just baked or copied, both tags on: not in play yet.
    const Ecs::Entity fresh = Spawner(Timer(1.0f, 10), 0.0f, Generator(6u), {Entry(kind, 1.0f, true)});
    // The fixture switched pause off, so this puts the spawner back into the state right after
    // creation.
    Manager().SetComponentEnabled<PauseStateTag>(fresh, true);

    Frame(0.25f);
    Frame(0.25f);
    Manager().SetComponentEnabled<PauseStateTag>(spawner, true);
    Manager().SetComponentEnabled<PlayStateTag>(spawner, false);
    // These ten frames add up to 2.5 s, enough for two spawns if the timer were running.
    for (int i = 0; i < 10; ++i) Frame(0.25f);
    EXPECT_EQ(Dynamic(spawner).CurrentTime, 0.5f);
    EXPECT_EQ(State(spawner), 5u);
    EXPECT_TRUE(Enemies().empty());

    Manager().SetComponentEnabled<PauseStateTag>(spawner, false);
    Manager().SetComponentEnabled<PlayStateTag>(spawner, true);
    // The timer goes on from the held 0.5 to 0.75, still short of the interval; the next frame
    // reaches 1.0 and spawns.
    Frame(0.25f);
    EXPECT_TRUE(Enemies().empty());
    Frame(0.25f);
    EXPECT_EQ(Enemies().size(), 1u);
    // With both tags on, the timer has not moved in any of the frames.
    EXPECT_EQ(Dynamic(fresh).CurrentTime, 0.0f);
}

TEST_F(EnemySpawn, NothingHappensWithoutATarget) {
    const Ecs::Entity kind = EnemyTemplate(0.0f);
    const Ecs::Entity spawner = Spawner(Timer(0.05f, 10), 0.0f, Generator(5u), {Entry(kind, 1.0f, true)});
    Frame(0.1f);
    EXPECT_TRUE(Enemies().empty());
    // The timer does not run while there is no target, so no time is saved up for when one
    // appears.
    EXPECT_EQ(Dynamic(spawner).CurrentTime, 0.0f);

    const Ecs::Entity target = Target(float3(20.0f, 0.0f, 0.0f));
    Frame(0.1f);
    EXPECT_EQ(Enemies().size(), 1u);
    // Removing the target stops spawning again, though the next frame is long enough for it.
    Manager().DestroyEntity(target);
    Frame(0.1f);
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(EnemySpawn, AnEmptyEnemyListIsSkippedAndReportedOncePerSpawner) {
    const Ecs::Entity kind = EnemyTemplate(0.0f);
    Target(float3(20.0f, 0.0f, 0.0f));
    // A working spawner next to the two empty ones shows that skipping them does not stop the
    // rest.
    const Ecs::Entity working = Spawner(Timer(0.05f, 100), 0.0f, Generator(5u), {Entry(kind, 1.0f, true)});
    const Ecs::Entity emptyA = Spawner(Timer(0.05f, 100), 0.0f, Generator(6u), {});
    const Ecs::Entity emptyB = Spawner(Timer(0.05f, 100), 0.0f, Generator(7u), {});

    Tests::LogCapture log;
    // Six frames would give twelve reports if each empty list were logged every time.
    for (int i = 0; i < 6; ++i) Frame(0.1f);

    EXPECT_EQ(Enemies().size(), 6u);
    EXPECT_EQ(Dynamic(working).CurrentCounter, 6);
    for (Ecs::Entity empty : {emptyA, emptyB}) {
        EXPECT_EQ(Dynamic(empty).CurrentTime, 0.0f);
        EXPECT_EQ(Dynamic(empty).CurrentCounter, 0);
    }
    // The states still equal their starting seeds, so the empty spawners drew nothing.
    EXPECT_EQ(State(emptyA), 6u);
    EXPECT_EQ(State(emptyB), 7u);

    const std::vector<std::string> lines = log.Lines();
    // Matches on the spawner's own name in the text, so two reports about one spawner cannot pass
    // for one report each.
    const auto mentions = [&](Ecs::Entity spawner) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("empty enemy list") != std::string::npos && line.find(spawner.ToString()) != std::string::npos;
        });
    };
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(mentions(emptyA), 1);
    EXPECT_EQ(mentions(emptyB), 1);
}

// The frame's order as the game registers it: a copy made this frame is placed in this frame's
// world matrices.
TEST(EnemySpawnOrder, ACopyIsInTheWorldMatricesOfTheFrameItIsMadeIn) {
    Ecs::World world;
    Ecs::SystemRegistry registry;
    // The matrix system is added first although the copy has to exist before matrices are
    // computed, so the order in which systems are added is not what the test leans on.
    registry.Add<Ecs::LocalToWorldSystem>();
    registry.Add<Systems::EnemySpawnSystem>();
    world.CreateSystems(registry);
    Ecs::EntityManager& manager = world.EntityManager();

    const Ecs::Entity target = manager.CreateEntity<TargetTag, Ecs::LocalTransform>();
    manager.SetComponentData(target, Ecs::LocalTransform::FromPosition(float3(30.0f, 0.0f, 0.0f)));
    const Ecs::Entity kind =
        manager.CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, Ecs::LocalToWorld, EnemyTag, DestroyTag,
                             AttackStateTag, InRangeTag>();
    // This spawner has no EnemySpawnerTag and is still expected to spawn.
    const Ecs::Entity spawner = manager.CreateEntity<PlayStateTag, PauseStateTag, SpawnDistanceData, SpawnDynamicData,
                                                     RandomData, EnemyEntitiesBuffer>();
    manager.SetComponentEnabled<PauseStateTag>(spawner, false);
    manager.SetComponentData(spawner, Timer(0.05f, 10));
    manager.SetComponentData(spawner, Generator(11u));
    manager.GetBuffer<EnemyEntitiesBuffer>(spawner).Add(Entry(kind, 1.0f, true));

    // One frame of 0.1 s is longer than the 0.05 s interval, so the spawn falls into this single
    // update.
    world.SetTime(0.1, 0.1f);
    world.Update();
    const auto enemies = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>()).ToEntityArray();
    ASSERT_EQ(enemies.size(), 1u);
    // The ring around a target 30 away keeps the copy far from the origin, so a matrix not yet
    // computed for it would not match.
    EXPECT_EQ(manager.GetComponentData<Ecs::LocalToWorld>(enemies[0]).Position(),
              manager.GetComponentData<Ecs::LocalTransform>(enemies[0]).Position);
}

}  // namespace
