/*
 * Follows a fire arrow from the volley that spawns it to the report sent after it hits. One
 * fixture runs the firing system and inspects the arrows it spawns, a second runs the hit system
 * on arrows built by hand, and a final test joins both with the game state system. Time moves on
 * when a test calls world.Frame(), so the tests set up entities, run frames and then read damage
 * buffers, skill timers and enabled tags. The hand-built arrows must match what a volley leaves
 * behind, or the hit tests would check a state the game does not produce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/AfterSkillDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/FireArrowSkillDamageSystem.h"
#include "game/systems/damage/PlayerDirectProjectileDamageSystem.h"
#include "game/systems/damage/PlayerFireArrowDirectProjectileDamageSystem.h"
#include "game/systems/state/CheckFirstGameStateSystem.h"
#include "tests/game/systems/damage/SkillDamageWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::SkillParticleType;

// SetUp adds the firing system but no hit or destroy system, so the arrows a test reads are as the
// volley wrote them.
class FireArrowVolleys : public Tests::SkillDamageWorld, public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::FireArrowSkillDamageSystem>();
        // The skill timer stands still without a player, so one has to exist before a test expects
        // a volley.
        Player();
        arrowTemplate = ArrowTemplate();
    }
    // A fire arrow skill at `centre` after a pick of the given level.
    Ecs::Entity FireArrowSkill(float3 centre, int32_t fireCount, float period = 0.05f, int32_t damage = 12, int32_t level = 2) {
        const Ecs::Entity skill = Skill<FireArrowSkillTag>(period, damage);
        // The transform is set while the next two components are added, because Skill already
        // gives the entity a LocalTransform.
        Manager().SetComponentData(skill, Ecs::LocalTransform::FromPosition(centre));
        Manager().AddComponentData(skill, FireArrowSkillData{{}, fireCount, level});
        Manager().AddComponentData(skill, FireArrowProjectileData{{}, arrowTemplate});
        return skill;
    }
    std::vector<Ecs::Entity> Arrows() {
        // Counts fired arrows but not the template made in SetUp; the checks for an empty result
        // before the first volley rely on that.
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerProjectileTag>()).ToEntityArray();
    }

    Ecs::Entity arrowTemplate;
};

// With a as the arrow's angle, i * 360 / fireCount, the offset is (cos a, 0, sin a) and the flight
// direction (sin a, 0, cos a). For four arrows, arrow 1 has a = 90 degrees, so it starts at (0, 0,
// 1) and flies along (1, 0, 0). Arrows 0 and 2 therefore go round the ring one way and arrows 1
// and 3 the other.
TEST_F(FireArrowVolleys, ArrowsStartOnARingAroundTheSkillAtGroundHeightAndFlyAlongIt) {
    const struct {
        int32_t fireCount;
        std::vector<float3> offsets, directions;
    } cases[] = {
        {4, {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}},
        {1, {{1, 0, 0}}, {{0, 0, 1}}},
    };
    // The height of 5 makes the drop to the ground visible: arrow 0 is expected at (3, 0, -3), not
    // (3, 5, -3).
    const float3 centre(2.0f, 5.0f, -3.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fireCount);
        const Ecs::Entity skill = FireArrowSkill(centre, c.fireCount);
        // A frame lasts 1/30 s, so the timer reads about 0.033 after the first frame and passes
        // the 0.05 period in the second, which fires.
        world.Frame();
        world.Frame();
        const std::vector<Ecs::Entity> arrows = Arrows();
        ASSERT_EQ(arrows.size(), size_t(c.fireCount));
        for (size_t i = 0; i < arrows.size(); ++i) {
            SCOPED_TRACE(i);
            const auto transform = world.Get<Ecs::LocalTransform>(arrows[i]);
            const float3 expected = float3(centre.x, 0.0f, centre.z) + c.offsets[i];
            for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(transform.Position[axis], expected[axis], 1e-6f);
            // An arrow's flight direction is its rotation applied to +Z.
            const float3 forward = transform.Rotation * float3(0.0f, 0.0f, 1.0f);
            for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(forward[axis], c.directions[i][axis], 1e-6f);
            EXPECT_EQ(transform.Scale, 1.0f);
        }
        // Arrows carry cleanup components, which outlive a plain destroy, so the helper removes
        // those as well. Without this loop the four arrows of the first case would be counted
        // again in the second, and a skill left alive would add its own volleys.
        for (Ecs::Entity arrow : arrows) Manager().DestroyEntityAndRemains(arrow);
        Manager().DestroyEntity(skill);
    }
}

// Damage 17 and level 4 differ from the helper's defaults of 12 and 2, so a value that did not
// come from this skill would show. The damage travels twice: as a float for the hit and as an
// integer for the report.
TEST_F(FireArrowVolleys, EachArrowCarriesTheSkillsDamageAndItsReportAndLives) {
    FireArrowSkill(float3(0.0f), 3, 0.05f, 17, 4);
    world.Frame();
    world.Frame();
    const std::vector<Ecs::Entity> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 3u);
    for (Ecs::Entity arrow : arrows) {
        EXPECT_EQ(world.Get<ProjectileDamageData>(arrow).Damage, 17.0f);
        const auto report = world.Get<SkillDyingDataCleanup>(arrow);
        EXPECT_EQ(report.SkillType, SkillParticleType::FireArrow);
        EXPECT_EQ(report.Level, 4);
        EXPECT_EQ(report.Damage, 17);
        EXPECT_TRUE(report.isDamage);
        const auto remains = world.Get<AfterDyingCleanupData>(arrow);
        // The arrows start one unit from the centre, so a zero here means that no position has
        // been recorded yet; the hit test fills it in later.
        EXPECT_EQ(remains.LastPosition, float3(0.0f));
        EXPECT_EQ(remains.Value, 0);
        // The template has DestroyTag switched on, so the volley must switch it off on each copy,
        // or a new arrow would look as if it had already hit.
        EXPECT_FALSE(world.IsEnabled<DestroyTag>(arrow));
        EXPECT_TRUE(world.IsEnabled<PlayStateTag>(arrow) && world.IsEnabled<PauseStateTag>(arrow))
            << "both state tags as on the template, until the next initialization phase";
        EXPECT_FALSE(Manager().HasComponent<Ecs::TemplateTag>(arrow));
        EXPECT_TRUE(Manager().HasComponent<LifeTimeData>(arrow));
    }
}

// The timer goes 1/30, then 2/30, which reaches 0.05 and fires. Starting again from zero, the next
// volley also needs two frames, so the arrow count runs 0, 2, 2, 4.
TEST_F(FireArrowVolleys, AVolleyComesEachPeriodAndThePeriodRestartsFromZero) {
    const Ecs::Entity skill = FireArrowSkill(float3(0.0f), 2, 0.05f);
    world.Frame();
    EXPECT_TRUE(Arrows().empty());
    EXPECT_FLOAT_EQ(Timer(skill), 1.0f / 30.0f);
    world.Frame();
    EXPECT_EQ(Arrows().size(), 2u);
    // The 1/60 s by which the timer overshot the period is dropped, not carried into the next one.
    EXPECT_EQ(Timer(skill), 0.0f);
    world.Frame();
    EXPECT_EQ(Arrows().size(), 2u);
    world.Frame();
    EXPECT_EQ(Arrows().size(), 4u);
}

// Two different rules are checked. A count of zero or less yields no arrows but still uses up the
// period, while a pause, a locked skill or a missing player freezes the timer at its current
// value.
TEST_F(FireArrowVolleys, NoArrowsWithoutACountAndTheTimerWaitsWhilePausedLockedOrWithoutThePlayer) {
    const Ecs::Entity none = FireArrowSkill(float3(0.0f), 0, 0.05f);
    const Ecs::Entity negative = FireArrowSkill(float3(0.0f), -3, 0.05f);
    world.Frame();
    world.Frame();
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(Timer(none), 0.0f) << "the period still restarts";
    EXPECT_EQ(Timer(negative), 0.0f);
    Manager().DestroyEntity(none);
    Manager().DestroyEntity(negative);

    // One frame leaves the timer at 1/30, a single frame short of firing. If any of the three
    // conditions below failed to hold the skill back, the timer would change at once.
    const Ecs::Entity skill = FireArrowSkill(float3(0.0f), 2, 0.05f);
    world.Frame();
    const float waited = Timer(skill);
    Pause(skill, true);
    world.Frame();
    world.Frame();
    EXPECT_EQ(Timer(skill), waited);
    Pause(skill, false);
    world.SetEnabled<UnlockedSkillTag>(skill, false);
    world.Frame();
    EXPECT_EQ(Timer(skill), waited);
    world.SetEnabled<UnlockedSkillTag>(skill, true);
    Manager().DestroyEntity(Manager().GetSingletonEntity<PlayerTag>());
    world.Frame();
    EXPECT_EQ(Timer(skill), waited);
    EXPECT_TRUE(Arrows().empty());

    // The waited time was kept, so one more frame completes the period and fires both arrows.
    Player();
    world.Frame();
    EXPECT_EQ(Arrows().size(), 2u);
}

// Runs the fire arrow hit test without the firing system, which lets each test choose where an
// arrow is and what damage it does.
class FireArrowHits : public Tests::SkillDamageWorld, public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::PlayerFireArrowDirectProjectileDamageSystem>();
        Player();
    }
    // A fire arrow in flight and in play, as a volley leaves it.
    Ecs::Entity Arrow(float3 position, float damage = 8.0f) {
        const Ecs::Entity e = Manager().Instantiate(arrowTemplate);
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        Manager().SetComponentData(e, ProjectileDamageData{{}, damage});
        // These two components are added to the copy because the template does not bring them. The
        // first also marks the projectile as a fire arrow: without it the hit system passes the
        // projectile by.
        Manager().AddComponentData(e, SkillDyingDataCleanup{{}, SkillParticleType::FireArrow, 1, int32_t(damage), true});
        Manager().AddComponentData(e, AfterDyingCleanupData{});
        // The template's copy comes with DestroyTag and both state tags on. Switching off
        // DestroyTag and PauseStateTag makes the arrow live and in play.
        world.SetEnabled<DestroyTag>(e, false);
        world.SetEnabled<PauseStateTag>(e, false);
        return e;
    }
    bool Marked(Ecs::Entity e) { return world.IsEnabled<DestroyTag>(e); }

    // Can be built in the member initializer because the SkillDamageWorld base is constructed
    // before this member; SetUp runs later still.
    Ecs::Entity arrowTemplate = ArrowTemplate();
};

// The reach is a sphere with its edge included, and height counts. An enemy at (0, 0.6, 0.6) is
// about 0.85 away and is hit, while (0.6, 0.6, 0.6) is about 1.04 away and is missed. The last
// case has InRangeTag off and is hit all the same, since this test does not ask whether limbs can
// reach the enemy.
TEST_F(FireArrowHits, AnArrowWithinOneUnitOfAnyEnemyHitsItOnceAndKeepsWhereItHit) {
    const struct {
        float3 enemy;
        bool inRange;
        bool hit;
    } cases[] = {{{1, 0, 0}, true, true},        {{1.0001f, 0, 0}, true, false}, {{0, 0.6f, 0.6f}, true, true},
                 {{0.6f, 0.6f, 0.6f}, true, false}, {{0, 0, -0.9f}, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemy.x << ' ' << c.enemy.y << ' ' << c.enemy.z << ' ' << c.inRange);
        const float3 at(-4, 0, 7);
        const Ecs::Entity enemy = Enemy(at + c.enemy, c.inRange);
        const Ecs::Entity arrow = Arrow(at, 8.0f);
        world.Frame();
        EXPECT_EQ(Hits(enemy), c.hit ? std::vector<float>{8.0f} : std::vector<float>{});
        EXPECT_EQ(Marked(arrow), c.hit);
        // The recorded place is the arrow's own position, not the enemy's; after a miss the record
        // keeps its zero.
        EXPECT_EQ(world.Get<AfterDyingCleanupData>(arrow).LastPosition, c.hit ? at : float3(0.0f));
        // The hit goes to the first enemy listed, so an enemy left over from one case could take
        // the hit of the next.
        Manager().DestroyEntity(enemy);
        Manager().DestroyEntityAndRemains(arrow);
    }
}

// Both enemies are within one unit of both arrows. The first is 0.9 and 0.7 away and the nearest
// 0.1 from each, yet the first takes both hits because the search stops at the first match.
TEST_F(FireArrowHits, AnArrowHitsTheFirstEnemyListedNotTheNearestAndArrowsShareAnEnemy) {
    const Ecs::Entity first = Enemy({0.9f, 0, 0});
    const Ecs::Entity nearest = Enemy({0.1f, 0, 0});
    Arrow({0, 0, 0}, 3.0f);
    Arrow({0.2f, 0, 0}, 5.0f);
    world.Frame();
    EXPECT_EQ(Hits(first), (std::vector<float>{3.0f, 5.0f}));
    EXPECT_TRUE(Hits(nearest).empty());
}

TEST_F(FireArrowHits, NoHitWhilePausedWithoutThePlayerOrForOtherProjectiles) {
    const Ecs::Entity enemy = Enemy({0, 0, 0});
    const Ecs::Entity arrow = Arrow({0, 0, 0});
    Pause(arrow, true);
    // The bolt equals a fire arrow in play except for the missing SkillDyingDataCleanup, so that
    // component alone decides that it is left out.
    const Ecs::Entity bolt = Arrow({0, 0, 0});
    Manager().RemoveComponent<SkillDyingDataCleanup>(bolt);
    world.Frame();
    EXPECT_TRUE(Hits(enemy).empty());
    EXPECT_FALSE(Marked(arrow));
    EXPECT_FALSE(Marked(bolt));

    Pause(arrow, false);
    const Ecs::Entity player = Manager().GetSingletonEntity<PlayerTag>();
    Manager().DestroyEntity(player);
    world.Frame();
    EXPECT_TRUE(Hits(enemy).empty());
    Player();
    world.Frame();
    // One hit, not two: the arrow now strikes, while the bolt at the same spot is still ignored.
    EXPECT_EQ(Hits(enemy).size(), 1u);
}

// The fire arrow test and the player projectile test both take a fire arrow: an arrow within 0.5
// of an enemy in a limb's reach is counted by each, so it hurts twice in that update (the same
// enemy, or two when the fire arrow test meets another enemy first), while the arrow goes once and
// is reported once, at the one position both wrote.
TEST_F(FireArrowHits, AnArrowCaughtByBothHitTestsHurtsThroughEachAndIsReportedOnce) {
    world.Add<Systems::PlayerDirectProjectileDamageSystem>();
    world.Add<Systems::DestroySystem>();
    auto& reports = world.Add<Systems::AfterSkillDamageSystem>();
    std::vector<Systems::AfterSkillDamageModel> told;
    reports.OnSkillEffect.Add(Core::Delegate<void(Systems::AfterSkillDamageModel)>::FromCallable(
        [&](Systems::AfterSkillDamageModel model) { told.push_back(model); }));

    // Out of every limb's reach and first in the list: only the fire arrow test sees it.
    const Ecs::Entity unreached = Enemy({-0.8f, 0, 0}, false);
    // At 0.3 units this enemy is within both distances, but the fire arrow test has already
    // settled on the unreached one, so it is hurt by the player projectile test alone.
    const Ecs::Entity reached = Enemy({0.3f, 0, 0});
    // The second arrow is 0.2 away from this enemy and no other is near, so both tests pick it and
    // it takes 4 twice.
    const Ecs::Entity lone = Enemy({10.2f, 0, 0});
    const Ecs::Entity arrow = Arrow({0, 0, 0}, 6.0f);
    const Ecs::Entity second = Arrow({10, 0, 0}, 4.0f);
    world.Frame();

    EXPECT_EQ(Hits(unreached), std::vector<float>{6.0f});
    EXPECT_EQ(Hits(reached), std::vector<float>{6.0f});
    EXPECT_EQ(Hits(lone), (std::vector<float>{4.0f, 4.0f}));
    // Being gone entirely, remains included, shows that the cleanup components were removed after
    // the report as well.
    EXPECT_FALSE(Manager().Exists(arrow));
    EXPECT_FALSE(Manager().Exists(second));
    ASSERT_EQ(told.size(), 2u);
    std::vector<float3> places{told[0].LastPosition, told[1].LastPosition};
    // Sorted by x because the order of the two reports is not part of what is checked.
    std::sort(places.begin(), places.end(), [](const float3& a, const float3& b) { return a.x < b.x; });
    EXPECT_EQ(places, (std::vector<float3>{{0, 0, 0}, {10, 0, 0}}));
}

// An arrow of a volley is not in play yet: the initialization phase puts it there, so the frame it
// is fired in it hits nothing, and the next frame it does.
TEST(FireArrowRoad, AFreshArrowJoinsPlayAtTheNextInitializationPhaseBeforeItHits) {
    Tests::SkillDamageWorld skills;
    skills.world.Add<Systems::CheckFirstGameStateSystem>();
    skills.world.Add<Systems::FireArrowSkillDamageSystem>();
    skills.world.Add<Systems::PlayerFireArrowDirectProjectileDamageSystem>();
    skills.Player();
    // A period of 0.02 is shorter than one frame, so the skill fires in every frame, starting with
    // the first.
    const Ecs::Entity skill = skills.Skill<FireArrowSkillTag>(0.02f, 9);
    skills.Manager().AddComponentData(skill, FireArrowSkillData{{}, 1, 0});
    skills.Manager().AddComponentData(skill, FireArrowProjectileData{{}, skills.ArrowTemplate()});
    skills.Manager().SetComponentData(skill, Ecs::LocalTransform::FromPosition(float3(0.0f)));
    // The single arrow starts one unit along +X from the skill, exactly where this enemy stands.
    // Distance therefore cannot explain a missing hit in the first frame.
    const Ecs::Entity enemy = skills.Enemy({1, 0, 0});

    skills.world.Frame();
    EXPECT_TRUE(skills.Hits(enemy).empty()) << "fired this frame, still out of play";
    skills.world.Frame();
    // The second frame fires another arrow, but that one is not in play yet, so a single hit of 9
    // is expected.
    EXPECT_EQ(skills.Hits(enemy), std::vector<float>{9.0f});
}

}  // namespace
