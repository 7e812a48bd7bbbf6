/*
 * Checks how range limbs aim, turn and attack in three variants: with a curve shell, with a direct
 * bolt and without a projectile. A system lists the enemies whose InRangeTag is on; a limb takes
 * the nearest one strictly within its own reach, turns part of the way and attacks when it may.
 * Projectile limbs wait for the flag in CanRangeAttackerLimbData and copy templates, while the
 * third variant runs a timer and a random generator and writes hits directly. RangeLimbWorld
 * builds the limbs, enemies and templates. With no enemy in range the variant's limbs are switched
 * off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/DirectProjectileAfterDestroySystem.h"
#include "game/systems/damage/LimbWithCurveProjectileRangeDamageSystem.h"
#include "game/systems/damage/LimbWithDirectProjectileRangeDamageSystem.h"
#include "game/systems/damage/LimbWithoutProjectileRangeDamageSystem.h"
#include "game/systems/damage/RangeLimbAttackSteps.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Systems;

enum class Kind { Curve, Direct, None };

// Forward is +Z, so this is the direction in which a rotated limb or projectile faces.
float3 Forward(const quaternion& q) { return q * float3(0.0f, 0.0f, 1.0f); }
// Heading about +Y in degrees, 0 along +Z, 90 along +X.
float Yaw(const quaternion& q) {
    // With x as the first argument the angle grows from +Z towards +X. The height is left out, so
    // a tilted rotation still gives its heading.
    const float3 f = Forward(q);
    return glm::degrees(std::atan2(f.x, f.z));
}
quaternion YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), float3(0.0f, 1.0f, 0.0f)); }
bool Finite(const quaternion& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

// A world with range limbs, enemies and the templates a shot copies.
struct RangeLimbWorld {
    Ecs::EntityManager& Manager() { return world.Manager(); }

    // A world gets one of the variants at a time, so a shot or hit can be put down to that
    // variant's system.
    void AddSystem(Kind kind) {
        switch (kind) {
            case Kind::Curve: world.Add<LimbWithCurveProjectileRangeDamageSystem>(); break;
            case Kind::Direct: world.Add<LimbWithDirectProjectileRangeDamageSystem>(); break;
            case Kind::None: world.Add<LimbWithoutProjectileRangeDamageSystem>(); break;
        }
    }

    Ecs::Entity Enemy(float3 position, bool inRange = true) {
        const Ecs::Entity e = Manager().CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag, TakeDamageBuffer, HealthData>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        // The tag doesn't say which limb the enemy is in range of, so a limb still has to measure
        // the distance against its own reach.
        world.SetEnabled<InRangeTag>(e, inRange);
        return e;
    }

    Ecs::Entity Messenger() {
        // A default Entity doesn't exist, so the first call creates the template. Later calls
        // return the same one, which lets limbs share it and tests compare against it.
        if (!Manager().Exists(messenger)) messenger = Manager().CreateEntity<Ecs::TemplateTag, DestroyTag, Ecs::LocalTransform>();
        return messenger;
    }
    Ecs::Entity Shell() {
        if (!Manager().Exists(shell))
            shell = Manager().CreateEntity<Ecs::TemplateTag, ProjectileTag, ProjectileDamageData, DestroyTag, Ecs::LocalTransform,
                                           MoveData, CurveProjectileTag, CurveProjectileMoveData, PlayerProjectileTag>();
        return shell;
    }
    Ecs::Entity Bolt() {
        if (!Manager().Exists(bolt))
            bolt = Manager().CreateEntity<Ecs::TemplateTag, ProjectileTag, ProjectileDamageData, DestroyTag, Ecs::LocalTransform,
                                          MoveData, DirectProjectileTag, LifeTimeData, PlayerProjectileTag>();
        return bolt;
    }
    Ecs::Entity Area() {
        if (!Manager().Exists(area))
            area = Manager().CreateEntity<Ecs::TemplateTag, PhysicsDamageData, PlayerPhysicsDamageTag, DestroyTag, Ecs::LocalTransform>();
        return area;
    }

    // An active range limb in play, reaching 6.
    Ecs::Entity Limb(Kind kind, float3 position = float3(0.0f), int maxDamage = 10) {
        const Ecs::Entity e =
            Manager().CreateEntity<AttackerLimbTag, RangeAttackerLimbTag, DamageData, DamageRangeData, DamageTimeData,
                                   ActiveRangeAttackerLimbTag, PauseStateTag, PlayStateTag, Ecs::LocalTransform,
                                   RandomData, CanRangeAttackerLimbData>();
        // With the pause tag on, the limb would neither turn nor attack.
        world.SetEnabled<PauseStateTag>(e, false);
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        // A projectile carries the upper bound, so maxDamage is the exact figure to expect on a
        // shot. The variant without a projectile draws between the two bounds instead.
        Manager().SetComponentData(e, DamageData{{}, 1, maxDamage});
        Manager().SetComponentData(e, DamageRangeData{{}, 6.0f});
        if (kind == Kind::None) {
            Manager().AddComponent<RangeAttackerLimbWithoutProjectileTag>(e);
            return e;
        }
        Manager().AddComponent<RangeAttackerLimbWithProjectileTag>(e);
        Manager().AddComponent<RangeWithProjectileAttackerTag>(e);
        ProjectileEntityData projectile;
        if (kind == Kind::Direct) {
            Manager().AddComponent<RangeAttackerLimbWithDirectProjectileTag>(e);
            projectile.Entity = Bolt();
            Manager().AddComponentData(e, projectile);
            // A direct limb gets no messenger and no landing data, so its shot yields the bolt
            // alone.
            return e;
        }
        Manager().AddComponent<RangeAttackerLimbWithCurveProjectileTag>(e);
        projectile.Entity = Shell();
        Manager().AddComponentData(e, projectile);
        DyingSpawnData spawn;
        spawn.Entity = Messenger();
        Manager().AddComponentData(e, spawn);
        CurveProjectileDamageData landing;
        landing.DamagePhysicsEntity = Area();
        landing.Percent = 0.5f;
        landing.MaxLifeTime = 3.0f;
        Manager().AddComponentData(e, landing);
        return e;
    }
    // Gives the limb leave for one attack from the given shot point. Firing clears the flag, so a
    // test calls this again before each further shot.
    void Ready(Ecs::Entity limb, float3 muzzle) { Manager().SetComponentData(limb, CanRangeAttackerLimbData{{}, true, muzzle}); }
    void SetRotation(Ecs::Entity e, quaternion rotation) {
        Ecs::LocalTransform transform = world.Get<Ecs::LocalTransform>(e);
        transform.Rotation = rotation;
        Manager().SetComponentData(e, transform);
    }
    quaternion Rotation(Ecs::Entity e) { return world.Get<Ecs::LocalTransform>(e).Rotation; }

    // Templates are left out.
    std::vector<Ecs::Entity> CopiesWith(const Ecs::EntityQueryDesc& desc) { return Manager().CreateEntityQuery(desc).ToEntityArray(); }
    std::vector<Ecs::Entity> Shells() { return CopiesWith(Ecs::EntityQueryDesc().WithAll<CurveProjectileTag>()); }
    std::vector<Ecs::Entity> Bolts() { return CopiesWith(Ecs::EntityQueryDesc().WithAll<DirectProjectileTag>()); }
    std::vector<Ecs::Entity> Messengers() {
        // WithPresent also finds the impact messenger, whose DestroyTag is off; WithAll would pass
        // over it. The absent components keep out shells, bolts and areas, which carry a
        // DestroyTag too.
        return CopiesWith(Ecs::EntityQueryDesc().WithPresent<DestroyTag>().WithAbsent<ProjectileTag, PhysicsDamageData>());
    }
    std::vector<float> Hits(Ecs::Entity enemy) {
        std::vector<float> hits;
        for (const TakeDamageBuffer& hit : Manager().GetBuffer<TakeDamageBuffer>(enemy)) hits.push_back(hit.DamageValue);
        return hits;
    }

    // One frame of the given length.
    void FrameOf(float deltaTime) {
        // The length matters here: the turn step is ten times the frame's seconds, and the damage
        // of a lasting landing and of a direct hit is scaled by it.
        world.World.SetTime(elapsed += deltaTime, deltaTime);
        world.World.Update();
        EXPECT_EQ(world.TakeErrors(), "");
    }

    Tests::SystemTestWorld world;
    Ecs::Entity messenger, shell, bolt, area;
    double elapsed = 0;
};

// The world is a base of its own and not part of the fixture, so a test can also build a fresh one
// for each pass of a loop.
class RangeLimbAttack : public ::testing::Test, public RangeLimbWorld {};

TEST_F(RangeLimbAttack, TheNearestTargetIsStrictlyWithinReachAndTheEarlierOneOnATie) {
    // The largest float below 6 pins the edge of the reach: this distance is in, 6 itself is out.
    const float justUnder = std::nextafter(6.0f, 0.0f);
    struct Case {
        std::vector<float3> targets;
        float3 nearest;         // projectile variants: the origin when none is a candidate
        size_t nearestOrFirst;  // no-projectile variant: the first target when none is
    };
    // In the seventh row the distances are 9, 8, 5.66 and 5.5, so the last target wins by a
    // little. In the first and last rows nothing lies below 6, which gives the origin or the first
    // target. Height counts in the distance, as the rows with (0, 5, 0) and (0, 8, 0) show.
    const Case cases[] = {
        {{{6, 0, 0}}, {0, 0, 0}, 0},
        {{{justUnder, 0, 0}}, {justUnder, 0, 0}, 0},
        {{{0, 0, 3}, {3, 0, 0}}, {0, 0, 3}, 0},
        {{{3, 0, 0}, {0, 0, 3}}, {3, 0, 0}, 0},
        {{{20, 0, 0}, {0, 5, 0}}, {0, 5, 0}, 1},
        {{{0, 5, 0}, {20, 0, 0}}, {0, 5, 0}, 0},
        {{{9, 0, 0}, {0, 8, 0}, {4, 0, 4}, {0, 0, -5.5f}}, {0, 0, -5.5f}, 3},
        {{{9, 0, 0}, {0, 8, 0}}, {0, 0, 0}, 0},
    };
    // The jobs need a command writer to be built, but just their search is called, so nothing gets
    // recorded.
    Ecs::EntityCommandBuffer unused;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first target " << c.targets[0].x << ' ' << c.targets[0].y << ' ' << c.targets[0].z);
        const LimbWithCurveProjectileRangeDamageJob curve{1.0f / 30.0f, c.targets, unused.AsParallelWriter()};
        EXPECT_EQ(curve.GetTheNearestTargetPosition(float3(0.0f), 6.0f), c.nearest);
        const LimbWithDirectProjectileRangeDamageJob direct{1.0f / 30.0f, c.targets, unused.AsParallelWriter()};
        EXPECT_EQ(direct.GetTheNearestTargetPosition(float3(0.0f), 6.0f), c.nearest);

        std::vector<LimbWithProjectileRangeDamageModel> models;
        // The ids are made up: target i becomes entity i + 1, enough to see which one was chosen.
        for (size_t i = 0; i < c.targets.size(); ++i) models.push_back({c.targets[i], Ecs::Entity{int32_t(i + 1), 1}});
        const LimbWithProjectileRangeDamageJob none{1.0f / 30.0f, models, unused.AsParallelWriter()};
        // This search has no result for "none". With nothing in reach it falls back to the first
        // target, and an attack then lands there.
        const LimbWithProjectileRangeDamageModel chosen = none.GetTheNearestTargetPosition(float3(0.0f), 6.0f);
        EXPECT_EQ(chosen.Entity, models[c.nearestOrFirst].Entity);
        EXPECT_EQ(chosen.Position, models[c.nearestOrFirst].Position);
    }
}

TEST_F(RangeLimbAttack, TargetsAreListedInChunkOrderThenEntityOrder) {
    AddSystem(Kind::Curve);
    // Three enemies at the same distance: the one in the archetype made first wins, then the one
    // made first within it.
    const Ecs::Entity early = Manager().CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag, MoveTag>();
    Manager().SetComponentData(early, Ecs::LocalTransform::FromPosition({0, 0, -3}));
    Enemy({3, 0, 0});
    Enemy({-3, 0, 0});
    const Ecs::Entity limb = Limb(Kind::Curve);
    Ready(limb, {0, 1, 0});
    world.Frame();
    ASSERT_EQ(Shells().size(), 1u);
    EXPECT_EQ(world.Get<CurveProjectileMoveData>(Shells()[0]).TargetPosition, float3(0, 0, -3));

    // With the earlier archetype empty, the tie at distance 3 falls to the enemy at (3, 0, 0). The
    // first shell is still in the world, so the new one is at index 1.
    Manager().DestroyEntity(early);
    Ready(limb, {0, 1, 0});
    world.Frame();
    ASSERT_EQ(Shells().size(), 2u);
    EXPECT_EQ(world.Get<CurveProjectileMoveData>(Shells()[1]).TargetPosition, float3(3, 0, 0));
}

TEST_F(RangeLimbAttack, ACurveShotMakesAMuzzleMessengerAShellAndAnImpactMessengerThatWaits) {
    AddSystem(Kind::Curve);
    Enemy({4, 0, 3});
    const Ecs::Entity limb = Limb(Kind::Curve, {1, 0, -1}, 12);
    const float3 muzzle(1, 1.5f, -0.5f);
    Ready(limb, muzzle);
    world.Frame();

    EXPECT_FALSE(world.Get<CanRangeAttackerLimbData>(limb).CanAttack);
    const std::vector<Ecs::Entity> messengers = Messengers();
    ASSERT_EQ(messengers.size(), 2u);
    // The test doesn't rely on the order in which the query returns the two messengers; the start
    // tag tells which is the flash.
    const bool flashFirst = Manager().HasComponent<RangeLimbAttackerStartCleanupTag>(messengers[0]);
    const Ecs::Entity flash = messengers[flashFirst ? 0 : 1], impact = messengers[flashFirst ? 1 : 0];
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(flash));
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(flash).LastPosition, muzzle);
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(flash).Value, 0);
    EXPECT_TRUE(Manager().HasComponent<RangeLimbAttackerStartCleanupTag>(flash));
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(impact));
    // The impact messenger gets its last position at the landing, so it must not carry one yet.
    EXPECT_FALSE(Manager().HasComponent<AfterDyingCleanupData>(impact));

    ASSERT_EQ(Shells().size(), 1u);
    const Ecs::Entity shot = Shells()[0];
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(shot));
    const Ecs::LocalTransform transform = world.Get<Ecs::LocalTransform>(shot);
    EXPECT_EQ(transform.Position, muzzle);
    EXPECT_EQ(transform.Scale, 1.0f);
    EXPECT_NEAR(glm::length(Forward(transform.Rotation) - glm::normalize(float3(4, 0, 3) - muzzle)), 0.0f, 1e-5f);
    const CurveProjectileMoveData arc = world.Get<CurveProjectileMoveData>(shot);
    // The arc is half as high as the distance from the limb, not from the muzzle: the offset is
    // (3, 0, 4), its length 5 and the height 2.5.
    EXPECT_EQ(arc.Height, 0.5f * glm::length(float3(4, 0, 3) - float3(1, 0, -1)));
    EXPECT_EQ(arc.SpawnPosition, muzzle);
    EXPECT_EQ(arc.TargetPosition, float3(4, 0, 3));
    EXPECT_EQ(arc.CurrentPercent, 0.0f);
    EXPECT_FALSE(arc.IsMoveCompleted);
    EXPECT_EQ(world.Get<ProjectileDamageData>(shot).Damage, 12.0f);

    const CurveProjectileCleanupData landing = world.Get<CurveProjectileCleanupData>(shot);
    EXPECT_EQ(landing.DamageEntity, Area());
    // Shell and messenger are created through the same command buffer, so the id kept in the shell
    // must be that of the real messenger and not a placeholder from the recording.
    EXPECT_EQ(landing.ParticleDyingEntity, impact);
    EXPECT_FALSE(landing.IsContinueDamage);
    EXPECT_EQ(landing.Percent, 0.5f);
    EXPECT_EQ(landing.MaxLifeTime, 3.0f);
    EXPECT_EQ(landing.CurrentLifeTime, 0.0f);
    EXPECT_EQ(landing.Damage, 12.0f);
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(shot).LastPosition, float3(0.0f));

    // One report of the shot gives one shell.
    world.Frame();
    EXPECT_EQ(Shells().size(), 1u);
    // The flash is marked but stays, as this test adds no DestroySystem. Still two means that the
    // second frame made no new pair.
    EXPECT_EQ(Messengers().size(), 2u);
}

TEST_F(RangeLimbAttack, ALastingLandingCarriesTheDamageOfTheLaunchFrame) {
    AddSystem(Kind::Curve);
    Enemy({2, 0, 2});
    const Ecs::Entity limb = Limb(Kind::Curve, float3(0.0f), 50);
    CurveProjectileDamageData lasting = world.Get<CurveProjectileDamageData>(limb);
    lasting.IsContinueDamage = true;
    Manager().SetComponentData(limb, lasting);
    Ready(limb, {0, 1, 0});
    FrameOf(0.02f);
    ASSERT_EQ(Shells().size(), 1u);
    // For a lasting landing the launch scales the damage by its own frame length, 0.02 * 50 = 1.
    // The figure on the projectile itself stays at 50.
    EXPECT_EQ(world.Get<CurveProjectileCleanupData>(Shells()[0]).Damage, 0.02f * 50.0f);
    EXPECT_FLOAT_EQ(world.Get<CurveProjectileCleanupData>(Shells()[0]).Damage, 1.0f);
    EXPECT_TRUE(world.Get<CurveProjectileCleanupData>(Shells()[0]).IsContinueDamage);
    EXPECT_EQ(world.Get<ProjectileDamageData>(Shells()[0]).Damage, 50.0f);
}

TEST_F(RangeLimbAttack, ACurveLimbWithNoEnemyInItsReachTurnsToTheOriginAndKeepsItsShot) {
    AddSystem(Kind::Curve);
    Enemy({30, 0, 0});  // in range of some other limb, not of this one
    const Ecs::Entity limb = Limb(Kind::Curve, {0, 0, -4});
    SetRotation(limb, YawRotation(90.0f));
    Ready(limb, {0, 1, -4});
    FrameOf(0.2f);  // a turn step of 2: past the goal by as much again
    EXPECT_TRUE(Shells().empty());
    EXPECT_TRUE(Messengers().empty());
    // Without a candidate the limb keeps its leave to attack for a later target. A direct limb in
    // the same position fires towards the origin instead.
    EXPECT_TRUE(world.Get<CanRangeAttackerLimbData>(limb).CanAttack);
    // The origin lies at yaw 0 from the limb: from 90 a step of 2 lands at -90.
    EXPECT_NEAR(Yaw(Rotation(limb)), -90.0f, 1e-3f);
}

TEST_F(RangeLimbAttack, EveryUpdateTurnsTheLimbPartOfTheWayTowardsItsTarget) {
    const quaternion start = YawRotation(-60.0f);
    // The goal is 120 degrees from the start and the step is ten times the frame length. A step of
    // 0.5 gives -60 + 60 = 0, a step of 1 arrives at 60 and 1.5 goes on to 120, so the step must
    // not be clamped.
    const struct {
        float deltaTime;
        float yaw;
    } steps[] = {{0.05f, 0.0f}, {0.1f, 60.0f}, {0.15f, 120.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.deltaTime);
        // A fresh world puts the limb back at its starting yaw, so the steps don't add up.
        RangeLimbWorld fixture;
        fixture.AddSystem(Kind::Curve);
        fixture.Enemy({3, 2, std::sqrt(3.0f)});  // yaw 60 and above the limb: only the heading counts
        const Ecs::Entity limb = fixture.Limb(Kind::Curve);
        fixture.SetRotation(limb, start);
        fixture.FrameOf(step.deltaTime);
        EXPECT_NEAR(Yaw(fixture.Rotation(limb)), step.yaw, 1e-3f);
        EXPECT_NEAR(glm::length(fixture.Rotation(limb)), 1.0f, 1e-5f);
    }
}

TEST_F(RangeLimbAttack, ATargetOnTheLimbOrStraightAboveItTurnsTheLimbTowardsTheIdentity) {
    // Neither offset has a heading on the ground. Normalising such a direction would divide by
    // zero, so the turn must fall back to the identity as its goal.
    for (const float3 offset : {float3(0.0f), float3(0, 3, 0)}) {
        SCOPED_TRACE(offset.y);
        RangeLimbWorld fixture;
        fixture.AddSystem(Kind::Curve);
        const float3 position(2, 0, 2);
        fixture.Enemy(position + offset);
        const Ecs::Entity limb = fixture.Limb(Kind::Curve, position);
        fixture.SetRotation(limb, YawRotation(90.0f));
        fixture.Ready(limb, position + offset);  // the shot point on the target too
        fixture.FrameOf(1.0f / 30.0f);
        const quaternion turned = fixture.Rotation(limb);
        // Stops here on a NaN, since the checks below would say nothing useful about such a
        // rotation.
        ASSERT_TRUE(Finite(turned));
        // A frame of 1/30 is a turn step of a third, so 90 degrees towards 0 comes to 60.
        EXPECT_NEAR(Yaw(turned), 90.0f - 90.0f / 3.0f, 1e-3f);
        ASSERT_EQ(fixture.Shells().size(), 1u);
        EXPECT_EQ(fixture.world.Get<Ecs::LocalTransform>(fixture.Shells()[0]).Rotation, Math::Identity());
    }
}

TEST_F(RangeLimbAttack, WithNoEnemyInRangeTheFamilyIsSwitchedOffAndNothingTurnsOrCounts) {
    for (const Kind kind : {Kind::Curve, Kind::Direct, Kind::None}) {
        SCOPED_TRACE(int(kind));
        RangeLimbWorld fixture;
        fixture.AddSystem(kind);
        // At a distance of 1.4 the enemy would be within reach, but its tag is off, so the system
        // has no target to list.
        fixture.Enemy({1, 0, 1}, false);
        const Ecs::Entity limb = fixture.Limb(kind);
        fixture.SetRotation(limb, YawRotation(45.0f));
        fixture.Ready(limb, {0, 1, 0});
        // The time counted, 0.5, is already past the interval of 0.25, so a single running update
        // of the variant without a projectile would hit and reset it.
        fixture.world.Manager().SetComponentData(limb, DamageTimeData{{}, 0.5f, 0.25f, 1.0f, 0.1f});
        // A limb of another variant must keep its active tag: a system switches off just its own
        // family.
        const Ecs::Entity other = fixture.Limb(kind == Kind::None ? Kind::Curve : Kind::None);
        fixture.world.Frame();

        EXPECT_FALSE(fixture.world.IsEnabled<ActiveRangeAttackerLimbTag>(limb));
        EXPECT_TRUE(fixture.world.IsEnabled<ActiveRangeAttackerLimbTag>(other));
        EXPECT_EQ(fixture.Rotation(limb), YawRotation(45.0f));
        EXPECT_EQ(fixture.world.Get<DamageTimeData>(limb).CurrentAttackTime, 0.5f);
        EXPECT_TRUE(fixture.world.Get<CanRangeAttackerLimbData>(limb).CanAttack);
        EXPECT_TRUE(fixture.Shells().empty());
        EXPECT_TRUE(fixture.Bolts().empty());
    }
}

TEST_F(RangeLimbAttack, PausedOrInactiveLimbsNeitherTurnNorAttack) {
    for (const Kind kind : {Kind::Curve, Kind::Direct, Kind::None}) {
        for (const bool paused : {true, false}) {
            SCOPED_TRACE(testing::Message() << int(kind) << (paused ? " paused" : " inactive"));
            RangeLimbWorld fixture;
            fixture.AddSystem(kind);
            // This enemy is in reach at yaw 45, so a limb that did run would turn visibly away
            // from the identity.
            const Ecs::Entity enemy = fixture.Enemy({1, 0, 1});
            const Ecs::Entity limb = fixture.Limb(kind);
            if (paused) fixture.world.SetEnabled<PauseStateTag>(limb, true);
            else fixture.world.SetEnabled<ActiveRangeAttackerLimbTag>(limb, false);
            fixture.Ready(limb, {0, 1, 0});
            fixture.world.Frame();
            EXPECT_EQ(fixture.Rotation(limb), Math::Identity());
            EXPECT_TRUE(fixture.world.Get<CanRangeAttackerLimbData>(limb).CanAttack);
            EXPECT_EQ(fixture.world.Get<DamageTimeData>(limb).CurrentAttackTime, 0.0f);
            // The timer values are all at their defaults, with which a running limb without a
            // projectile hits in its first update. An empty buffer therefore shows that the gate
            // held.
            EXPECT_TRUE(fixture.Shells().empty() && fixture.Bolts().empty() && fixture.Hits(enemy).empty());
        }
    }
}

TEST_F(RangeLimbAttack, ADirectShotLeavesFromTheShotPointWithItsCleanupAndNoMessenger) {
    AddSystem(Kind::Direct);
    Enemy({10, 0, 10});  // beyond this limb's reach: the bolt goes to the origin
    const Ecs::Entity limb = Limb(Kind::Direct, {3, 0, 0}, 9);
    // Seen from this shot point the origin lies at about -143 degrees, seen from the limb's own
    // position at -90, so the final yaw tells which of the two the turn started from.
    const float3 muzzle(3, 1, 4);
    Ready(limb, muzzle);
    FrameOf(0.1f);  // a whole turn step: the limb ends on the goal

    EXPECT_FALSE(world.Get<CanRangeAttackerLimbData>(limb).CanAttack);
    EXPECT_TRUE(Messengers().empty());
    ASSERT_EQ(Bolts().size(), 1u);
    const Ecs::Entity shot = Bolts()[0];
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(shot));
    EXPECT_EQ(world.Get<ProjectileDamageData>(shot).Damage, 9.0f);
    EXPECT_TRUE(Manager().HasComponent<DirectProjectileCleanupTag>(shot));
    // The cleanup components are put on at launch with zero values, so even a bolt removed at once
    // leaves remains that can be found and freed.
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(shot).LastPosition, float3(0.0f));
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(shot).Value, 0);
    const Ecs::LocalTransform transform = world.Get<Ecs::LocalTransform>(shot);
    EXPECT_EQ(transform.Position, muzzle);
    EXPECT_NEAR(glm::length(Forward(transform.Rotation) - glm::normalize(-muzzle)), 0.0f, 1e-5f);
    // The limb turns from its shot point, not from where it stands: towards (-3, -4) on the ground.
    EXPECT_NEAR(Yaw(Rotation(limb)), glm::degrees(std::atan2(-3.0f, -4.0f)), 1e-3f);
}

TEST_F(RangeLimbAttack, TheDirectLimbSystemBringsTheSystemThatFreesItsBoltsRemains) {
    AddSystem(Kind::Direct);
    world.Add<DestroySystem>();
    // The test adds just the limb system and DestroySystem, so this one must have come with the
    // limb system. Without it a removed bolt would stay behind as bare cleanup components.
    ASSERT_NE(world.World.GetExistingSystem<DirectProjectileAfterDestroySystem>(), nullptr);
    Enemy({2, 0, 2});
    const Ecs::Entity limb = Limb(Kind::Direct);
    int finished = 0;
    const auto count = [&finished](DirectProjectileAfterDyingModel) { ++finished; };
    world.World.GetExistingSystem<DirectProjectileAfterDestroySystem>()->OnDestroyCompleted.Add(
        Core::Delegate<void(DirectProjectileAfterDyingModel)>::FromCallable(count));
    for (int shot = 0; shot < 3; ++shot) {
        Ready(limb, {0, 1, 0});
        world.Frame();
        // Marks the bolt by hand, as no lifetime system runs here. The next frame removes it,
        // reports it and frees what is left.
        for (const Ecs::Entity bolt : Bolts()) world.SetEnabled<DestroyTag>(bolt, true);
        world.Frame();
    }
    EXPECT_EQ(finished, 3);
    const auto remains = Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithPresent<DirectProjectileCleanupTag>());
    EXPECT_EQ(remains.CalculateEntityCount(), 0);

    // A world that made the after-destroy system first keeps that one.
    RangeLimbWorld other;
    DirectProjectileAfterDestroySystem& first = other.world.Add<DirectProjectileAfterDestroySystem>();
    other.AddSystem(Kind::Direct);
    // The same address means that no second instance was made, so a listener added to the first
    // one keeps hearing the reports.
    EXPECT_EQ(other.world.World.GetExistingSystem<DirectProjectileAfterDestroySystem>(), &first);
}

TEST_F(RangeLimbAttack, ALimbWithoutProjectileHitsOnItsGeneratorsIntervalsAndDamages) {
    AddSystem(Kind::None);
    // The limb stands at (1, 0, 4), so this enemy is 2 away and the next one 3. Both are in reach,
    // but just the nearer may be hit.
    const Ecs::Entity near = Enemy({1, 0, 2});
    const Ecs::Entity far = Enemy({1, 0, 1});
    const Ecs::Entity limb = Limb(Kind::None, {1, 0, 4});
    Manager().SetComponentData(limb, DamageData{{}, 3, 11});
    // In order: the time counted, the current interval, then the upper and the lower limit for the
    // intervals drawn later.
    Manager().SetComponentData(limb, DamageTimeData{{}, 0.0f, 0.1f, 0.2f, 0.05f});
    // A twin of the limb's generator. It has to make the same calls in the same order as the
    // system, or every later interval and damage would differ.
    RandomGenerator expected = RandomGenerator::FromSeed(1234);
    Manager().SetComponentData(limb, RandomData{{}, expected});

    constexpr float dt = 1.0f / 30.0f;
    float time = 0.0f, interval = 0.1f;
    std::vector<float> hits;
    for (int frame = 0; frame < 60; ++frame) {
        world.Frame();
        // The time grows before it is compared and drops to zero on a hit, so what goes beyond the
        // interval is lost. Adding in the same way allows exact comparison of the floats.
        time += dt;
        if (time >= interval) {
            time = 0.0f;
            interval = 0.05f + (0.2f - 0.05f) * expected.NextFloat();
            // The damage is drawn after the interval. The high word of s * 8 lies between 0 and 7,
            // so the damage runs from 3 to 10 and the upper bound 11 is never drawn; the result is
            // then scaled by the frame length.
            const uint32_t s = expected.NextState();
            hits.push_back(dt * float(int32_t(3u + uint32_t((uint64_t(s) * 8u) >> 32))));
        }
        const DamageTimeData timer = world.Get<DamageTimeData>(limb);
        ASSERT_EQ(timer.CurrentAttackTime, time) << "frame " << frame;
        ASSERT_EQ(timer.RandomAttackTime, interval) << "frame " << frame;
        ASSERT_EQ(world.Get<RandomData>(limb).Random, expected) << "frame " << frame;
    }
    // Guards against a run without hits, in which two empty lists would match and prove nothing.
    EXPECT_GT(hits.size(), 8u);
    EXPECT_EQ(Hits(near), hits);
    EXPECT_TRUE(Hits(far).empty());
}

TEST_F(RangeLimbAttack, ALimbWithoutProjectileAndNoIntervalHitsEveryUpdateAndOutOfReachTheFirstEnemy) {
    AddSystem(Kind::None);
    const Ecs::Entity first = Enemy({20, 0, 0});
    const Ecs::Entity second = Enemy({0, 0, 20});
    // No interval is set on this limb, so an attack falls due in every update.
    const Ecs::Entity limb = Limb(Kind::None);
    Manager().SetComponentData(limb, DamageData{{}, 7, 7});
    Manager().SetComponentData(limb, RandomData{{}, RandomGenerator::FromSeed(5)});
    for (int frame = 0; frame < 4; ++frame) world.Frame();
    // Both enemies are 20 away and the reach is 6. The fallback takes the first listed enemy,
    // which gets all four hits of 7/30.
    EXPECT_EQ(Hits(first), std::vector<float>(4, 7.0f * (1.0f / 30.0f)));
    EXPECT_TRUE(Hits(second).empty());
    // Two draws per hit, even when neither range leaves a choice.
    RandomGenerator expected = RandomGenerator::FromSeed(5);
    // Four hits with two draws each make eight. If a range without a choice skipped its draw, the
    // generator would fall behind this count.
    for (int draw = 0; draw < 8; ++draw) expected.NextState();
    EXPECT_EQ(world.Get<RandomData>(limb).Random, expected);
}

TEST(RangeLimbTurn, SlerpFollowsTheShorterArcAndGoesPastTheGoalAboveOne) {
    // The yaw should come out as 10 + 60 * t, with t not clamped: 2 gives 130 and -0.5 gives -20.
    // With -to as the goal one sign has to be flipped, or the turn would go the long way round,
    // 300 degrees instead of 60.
    const quaternion from = YawRotation(10.0f), to = YawRotation(70.0f);
    const struct {
        float t;
        float yaw;
    } cases[] = {{0.0f, 10.0f}, {0.25f, 25.0f}, {1.0f, 70.0f}, {2.0f, 130.0f}, {-0.5f, -20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Yaw(RangeLimbAttackSteps::Slerp(from, to, c.t)), c.yaw, 1e-3f);
        // The same rotation written with the opposite sign is reached the short way too.
        EXPECT_NEAR(Yaw(RangeLimbAttackSteps::Slerp(from, -to, c.t)), c.yaw, 1e-3f);
    }
    // Nearly equal rotations are blended linearly and stay of unit length.
    const quaternion close = YawRotation(10.5f);
    // The spherical formula divides by the sine of the angle, which is close to zero here. A
    // linear blend avoids that but shortens the result a little, so it has to be normalised again.
    const quaternion blended = RangeLimbAttackSteps::Slerp(from, close, 0.5f);
    EXPECT_NEAR(glm::length(blended), 1.0f, 1e-6f);
    EXPECT_NEAR(Yaw(blended), 10.25f, 1e-3f);
}

}  // namespace
