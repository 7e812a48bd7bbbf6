/*
 * Follows projectiles through their end, from the mark on DestroyTag to the report and the damage
 * area that come after. A bolt is marked when its age reaches its lifetime, a curve shell when its
 * arc completes. DestroySystem then removes the marked entity, but its cleanup components stay
 * behind, and an after-destroy system reads them, calls its listeners and frees the entity. For a
 * shell that step also releases a waiting messenger and copies an area template to the landing
 * point. Marking, removal and follow-up fit in one frame, in that order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/damage/CurveProjectileAfterDestroySystem.h"
#include "game/systems/damage/CurveProjectileDestroySystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/DirectProjectileAfterDestroySystem.h"
#include "game/systems/damage/DirectProjectileLifeTimeSystem.h"
#include "game/systems/movement/CurveProjectileMoveSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Systems;

class ProjectileEnds : public ::testing::Test {
protected:
    Ecs::EntityManager& Manager() { return world.Manager(); }

    // Lets a test choose the frame length. SetTime takes the total time as well as the step, so
    // elapsed is carried along here, and an error left by the update fails the test.
    void FrameOf(float deltaTime) {
        world.World.SetTime(elapsed += deltaTime, deltaTime);
        world.World.Update();
        EXPECT_EQ(world.TakeErrors(), "");
    }

    Ecs::Entity Bolt(float maxLifeTime, bool withCleanup = false) {
        const Ecs::Entity e = Manager().CreateEntity<DirectProjectileTag, LifeTimeData, DestroyTag, PauseStateTag,
                                                     PlayStateTag, Ecs::LocalTransform>();
        // The mark starts cleared; a bolt that began with it on would go at the next removal,
        // whatever its age.
        world.SetEnabled<DestroyTag>(e, false);
        Manager().SetComponentData(e, LifeTimeData{{}, 0.0f, maxLifeTime});
        // These two components outlive the removal and hold what the report needs. A bolt without
        // them goes unreported.
        if (withCleanup) {
            Manager().AddComponent<DirectProjectileCleanupTag>(e);
            Manager().AddComponent<AfterDyingCleanupData>(e);
        }
        return e;
    }

    Ecs::Entity Messenger() {
        const Ecs::Entity e = Manager().CreateEntity<DestroyTag, Ecs::LocalTransform>();
        // A messenger waits with its mark off until a landing turns it on.
        world.SetEnabled<DestroyTag>(e, false);
        return e;
    }
    // A one-shot copy takes over the template's DestroyTag state, so doomed decides whether the
    // placed area goes at the next removal.
    Ecs::Entity AreaTemplate(bool doomed = true) {
        const Ecs::Entity e =
            Manager().CreateEntity<Ecs::TemplateTag, PhysicsDamageData, PlayerPhysicsDamageTag, DestroyTag, Ecs::LocalTransform>();
        world.SetEnabled<DestroyTag>(e, doomed);
        return e;
    }
    // A shell in flight as the curve range limbs launch it.
    Ecs::Entity Shell(Ecs::Entity messenger, Ecs::Entity area, float damage, bool lasting = false) {
        const Ecs::Entity e = Manager().CreateEntity<CurveProjectileTag, CurveProjectileMoveData, MoveData, DestroyTag,
                                                     Ecs::LocalTransform, CurveProjectileCleanupData, AfterDyingCleanupData>();
        world.SetEnabled<DestroyTag>(e, false);
        Manager().SetComponentData(e, MoveData{{}, 1.0f});
        CurveProjectileCleanupData landing;
        landing.DamageEntity = area;
        landing.ParticleDyingEntity = messenger;
        landing.IsContinueDamage = lasting;
        landing.Percent = 0.25f;
        landing.MaxLifeTime = 2.5f;
        landing.Damage = damage;
        Manager().SetComponentData(e, landing);
        return e;
    }
    // Takes the place of the flight: it writes the last position and the type value, then
    // completes the arc, so CurveProjectileDestroySystem marks the shell in the next frame without
    // the move system.
    void Land(Ecs::Entity shell, float3 at, int32_t value = 0) {
        Manager().SetComponentData(shell, AfterDyingCleanupData{{}, at, value});
        // The arc is read back first so that just the flag changes.
        CurveProjectileMoveData arc = world.Get<CurveProjectileMoveData>(shell);
        arc.IsMoveCompleted = true;
        Manager().SetComponentData(shell, arc);
    }
    std::vector<Ecs::Entity> Areas() {
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerPhysicsDamageTag>()).ToEntityArray();
    }
    int RemainsWith(const Ecs::EntityQueryDesc& desc) { return Manager().CreateEntityQuery(desc).CalculateEntityCount(); }

    Tests::SystemTestWorld world;
    double elapsed = 0;
};

TEST_F(ProjectileEnds, ABoltIsMarkedInTheUpdateItsAgeFirstReachesItsLifetime) {
    world.Add<DirectProjectileLifeTimeSystem>();
    constexpr float dt = 1.0f / 60.0f;
    int expectedUpdate = 0;
    // Repeats the float additions of the ageing instead of dividing 5 by 1/60, since the rounded
    // sum may reach 5 an update away from the exact 300.
    for (float age = 0.0f; 5.0f > age; age += dt) ++expectedUpdate;

    const Ecs::Entity bolt = Bolt(5.0f);
    const Ecs::Entity paused = Bolt(5.0f);
    // Switching PlayStateTag off doesn't stop the ageing: this bolt is marked no later than the
    // running one.
    world.SetEnabled<PlayStateTag>(paused, false);
    const Ecs::Entity instant = Bolt(0.0f);
    const Ecs::Entity negative = Bolt(-1.0f);
    FrameOf(dt);
    // A lifetime of zero or less counts as reached at the first update.
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(instant));
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(negative));
    for (int update = 2; update < expectedUpdate; ++update) FrameOf(dt);
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(bolt));
    // This is update number expectedUpdate, the first whose age is no longer below 5.
    FrameOf(dt);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(bolt));
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(paused));

    // Still there later: marked again, and older.
    const float age = world.Get<LifeTimeData>(bolt).CurrentLifeTime;
    world.SetEnabled<DestroyTag>(bolt, false);
    FrameOf(dt);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(bolt));
    // The age keeps growing past the lifetime, and the test is whether it has been reached, not
    // whether it was just crossed. That is why a cleared mark comes back at the next update.
    EXPECT_EQ(world.Get<LifeTimeData>(bolt).CurrentLifeTime, age + dt);
}

TEST_F(ProjectileEnds, ABoltsRemainsAreReportedAndFreedWhetherOrNotAnyoneListens) {
    world.Add<DestroySystem>();
    auto& finisher = world.Add<DirectProjectileAfterDestroySystem>();
    std::vector<DirectProjectileAfterDyingModel> reported;
    // Kept in a variable because Remove must be given the same delegate that Add got.
    const auto report = Core::Delegate<void(DirectProjectileAfterDyingModel)>::FromCallable(
        [&](DirectProjectileAfterDyingModel model) {
            reported.push_back(model);
            // A new entity changes the world's storage while the reports are still going out. The
            // second report must stay correct, so it can't depend on component memory or a query
            // that this call may disturb.
            Manager().CreateEntity<MoveData>();  // a listener that changes the world
        });
    finisher.OnDestroyCompleted.Add(report);

    const Ecs::Entity first = Bolt(1.0f, true), second = Bolt(1.0f, true), plain = Bolt(1.0f);
    Manager().SetComponentData(first, AfterDyingCleanupData{{}, float3(1, 2, 3), 4});
    Manager().SetComponentData(second, AfterDyingCleanupData{{}, float3(-1, 0, 5), 0});
    // The plain bolt has no cleanup components, so it is removed like the others but the report
    // count stays at two.
    for (const Ecs::Entity e : {first, second, plain}) world.SetEnabled<DestroyTag>(e, true);
    world.Frame();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].TypeIndex, 4);
    EXPECT_EQ(reported[0].LastPosition, float3(1, 2, 3));
    EXPECT_EQ(reported[1].LastPosition, float3(-1, 0, 5));
    for (const Ecs::Entity e : {first, second, plain}) EXPECT_FALSE(Manager().Exists(e));

    finisher.OnDestroyCompleted.Remove(report);
    const Ecs::Entity unheard = Bolt(1.0f, true);
    world.SetEnabled<DestroyTag>(unheard, true);
    world.Frame();
    EXPECT_EQ(reported.size(), 2u);
    // Remains must be freed without a listener too, or each unheard bolt would leave an entity
    // behind.
    EXPECT_FALSE(Manager().Exists(unheard));
}

TEST_F(ProjectileEnds, AShellIsMarkedInTheFrameItArrivesAndNeverBefore) {
    world.Add<CurveProjectileMoveSystem>();
    world.Add<CurveProjectileDestroySystem>();
    const Ecs::Entity slow = Shell(Messenger(), AreaTemplate(), 1.0f);
    // At this speed the arc advances by about 0.000003 a frame, so this shell stays in flight
    // throughout and shows that marking goes shell by shell.
    Manager().SetComponentData(slow, MoveData{{}, 1e-4f});
    const Ecs::Entity shell = Shell(Messenger(), AreaTemplate(), 1.0f);
    CurveProjectileMoveData arc;
    arc.TargetPosition = float3(4, 0, 0);
    Manager().SetComponentData(shell, arc);
    Manager().SetComponentData(slow, arc);

    int frames = 0;
    // The limit of 100 ends the loop if the arc never completes; 0.8 in steps of 1/30 takes about
    // 24 frames.
    while (!world.Get<CurveProjectileMoveData>(shell).IsMoveCompleted && frames < 100) {
        EXPECT_FALSE(world.IsEnabled<DestroyTag>(shell)) << "frame " << frames;
        world.Frame();
        ++frames;
    }
    int expectedFrames = 0;  // until 0.8 of the arc at 1 a second, in frames of 1/30
    // Counted with rounded additions like those of the flight, because 0.8 lies right at 24 steps
    // and rounding decides whether a further one is needed.
    for (float t = 0.0f; t < 0.8f; t += 1.0f / 30.0f) ++expectedFrames;
    EXPECT_EQ(frames, expectedFrames);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(shell));
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(slow));
}

TEST_F(ProjectileEnds, ALandingReleasesTheImpactMessengerAndLeavesTheAreaWhereTheShellWas) {
    world.Add<CurveProjectileDestroySystem>();
    world.Add<DestroySystem>();
    auto& landings = world.Add<CurveProjectileAfterDestroySystem>();
    std::vector<CurveProjectileAfterDyingModel> reported;
    landings.OnDestroyCompleted.Add(Core::Delegate<void(CurveProjectileAfterDyingModel)>::FromCallable(
        [&](CurveProjectileAfterDyingModel model) { reported.push_back(model); }));

    const Ecs::Entity messenger = Messenger();
    const Ecs::Entity area = AreaTemplate();
    // The fraction in 12.9 separates the two uses of the damage: the area keeps the float, the
    // messenger shows a whole number.
    const Ecs::Entity shell = Shell(messenger, area, 12.9f);
    Land(shell, float3(3, 0.5f, -2), 6);
    world.Frame();

    EXPECT_FALSE(Manager().Exists(shell));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].TypeIndex, 6);
    EXPECT_EQ(reported[0].LastPosition, float3(3, 0.5f, -2));

    EXPECT_TRUE(world.IsEnabled<DestroyTag>(messenger));
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(messenger).LastPosition, float3(3, 0.5f, -2));
    // Value means different things on the two entities: on the shell it is the type index 6, on
    // the messenger the shown damage, 12.9 cut to 12.
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(messenger).Value, 12);
    EXPECT_EQ(world.Get<LimbAttackerCleanupData>(messenger).LimbType, Enums::LimbType::Range);
    EXPECT_EQ(world.Get<LimbAttackerCleanupData>(messenger).EnemyOffset, float3(0, 1, 0));

    ASSERT_EQ(Areas().size(), 1u);
    // The copy is still here although it is marked, because this frame's removal ran before it was
    // placed.
    const Ecs::Entity placed = Areas()[0];
    EXPECT_NE(placed, area);
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(placed));  // one-shot: as the template has it
    const Ecs::LocalTransform transform = world.Get<Ecs::LocalTransform>(placed);
    EXPECT_EQ(transform.Position, float3(3, 0.5f, -2));
    EXPECT_EQ(transform.Rotation, Math::Identity());
    EXPECT_EQ(transform.Scale, 1.0f);
    const PhysicsDamageData damage = world.Get<PhysicsDamageData>(placed);
    EXPECT_EQ(damage.Damage, 12.9f);
    EXPECT_FALSE(damage.IsContinueDamage);
    EXPECT_EQ(damage.Percent, 0.25f);
    EXPECT_EQ(damage.MaxLifeTime, 2.5f);
    EXPECT_EQ(damage.CurrentLifeTime, 0.0f);

    // The released messenger goes at the next removal, leaving its remains for the hit effect.
    world.Frame();
    // An entity with the cleanup data but no transform is one that has been removed down to its
    // remains.
    EXPECT_EQ(RemainsWith(Ecs::EntityQueryDesc().WithAll<LimbAttackerCleanupData>().WithAbsent<Ecs::LocalTransform>()), 1);
}

TEST_F(ProjectileEnds, TheAreaKeepsTheTemplatesDestroyTagUnlessItLasts) {
    world.Add<CurveProjectileDestroySystem>();
    world.Add<DestroySystem>();
    world.Add<CurveProjectileAfterDestroySystem>();
    // The result is templateDoomed && !lasting. In the third row the template is marked, yet the
    // lasting copy must have its mark cleared, or it would go at the next removal.
    const struct {
        bool templateDoomed;
        bool lasting;
        bool doomed;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.templateDoomed << c.lasting);
        const Ecs::Entity shell = Shell(Messenger(), AreaTemplate(c.templateDoomed), 5.0f, c.lasting);
        Land(shell, float3(1, 0, 1));
        world.Frame();
        ASSERT_EQ(Areas().size(), 1u);
        EXPECT_EQ(world.IsEnabled<DestroyTag>(Areas()[0]), c.doomed);
        EXPECT_EQ(world.Get<PhysicsDamageData>(Areas()[0]).IsContinueDamage, c.lasting);
        // Makes room for the next pass, which expects exactly one area; an unmarked one would
        // otherwise stay.
        Manager().DestroyEntity(Areas()[0]);
    }
}

TEST_F(ProjectileEnds, TheShownDamageIsTruncatedTowardZeroWithinTheIntegerRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 2147483520 is the largest float below 2^31 and converts exactly, while 3e9 and -3e9 must be
    // clamped. A plain C++ cast is undefined for those two and for NaN, so their results are
    // pinned here.
    const struct {
        float damage;
        int32_t shown;
    } cases[] = {{12.9f, 12},
                 {-3.7f, -3},
                 {0.99f, 0},
                 {2147483520.0f, 2147483520},
                 {3e9f, std::numeric_limits<int32_t>::max()},
                 {-3e9f, std::numeric_limits<int32_t>::min()},
                 {nan, 0}};
    for (const auto& c : cases) EXPECT_EQ(CurveProjectileAfterDestroySystem::ShownDamage(c.damage), c.shown) << c.damage;
}

TEST_F(ProjectileEnds, TheAreaIsCentredOnTheLastArcPointNotOnTheTarget) {
    world.Add<CurveProjectileMoveSystem>();
    world.Add<CurveProjectileDestroySystem>();
    world.Add<DestroySystem>();
    world.Add<CurveProjectileAfterDestroySystem>();
    const Ecs::Entity shell = Shell(Messenger(), AreaTemplate(), 3.0f);
    CurveProjectileMoveData arc;
    arc.Height = 2.0f;
    arc.SpawnPosition = float3(0, 1, 0);
    arc.TargetPosition = float3(6, 0, 0);
    Manager().SetComponentData(shell, arc);
    // At 0.7 a second, frames of 0.1 move the shell 0.07 along the arc, so 0.8 is passed on the
    // twelfth frame (0.84), well within the loop's 60.
    Manager().SetComponentData(shell, MoveData{{}, 0.7f});
    float3 lastArcPoint(0.0f);
    for (int frame = 0; frame < 60 && Areas().empty(); ++frame) {
        // Read before the update, because the landing frame takes the transform away. What is left
        // at the end is the point from just before that frame.
        if (Manager().HasComponent<Ecs::LocalTransform>(shell)) lastArcPoint = world.Get<Ecs::LocalTransform>(shell).Position;
        FrameOf(0.1f);
    }
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(Areas()[0]).Position, lastArcPoint);
    // The flight ends at about 0.8 of the arc, short of the target, so the two centres can be told
    // apart.
    EXPECT_NE(lastArcPoint, float3(6, 0, 0));
}

TEST_F(ProjectileEnds, ALandingWhoseMessengerIsGoneStillLeavesItsAreaAndIsFreed) {
    world.Add<CurveProjectileDestroySystem>();
    world.Add<DestroySystem>();
    world.Add<CurveProjectileAfterDestroySystem>();
    const Ecs::Entity messenger = Messenger();
    const Ecs::Entity shell = Shell(messenger, AreaTemplate(), 3.0f);
    // The shell still holds this messenger's id, which now names no living entity. The landing has
    // to pass over the release and do the rest.
    Manager().DestroyEntity(messenger);
    Land(shell, float3(2, 0, 2));
    world.Frame();
    EXPECT_EQ(Areas().size(), 1u);
    // No cleanup data left means that the shell's entity was freed and the landing can't run a
    // second time.
    EXPECT_EQ(RemainsWith(Ecs::EntityQueryDesc().WithPresent<CurveProjectileCleanupData>()), 0);
    world.Frame();
    // The area was copied from a marked template, so the second frame's removal takes it.
    EXPECT_EQ(Areas().size(), 0u);
}

}  // namespace
