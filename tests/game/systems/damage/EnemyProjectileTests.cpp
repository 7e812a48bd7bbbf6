/*
 * Follows an enemy's shot from firing to impact: copying the template, aiming, drawing the damage,
 * hit-testing against the player, taking the health and removing the shot. The fixture builds the
 * player, a shot template, range enemies and shots already in flight, and each test adds just the
 * systems for the stage it checks. The last test joins the stages in one world. State tags link
 * them, since a fresh copy has both its play and pause tags on and cannot hit until that is
 * settled. As with melee, a second generator with the enemy's seed predicts the draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/EnemyProjectileDamageSystem.h"
#include "game/systems/damage/EnemyWithProjectileRangeDamageSystem.h"
#include "game/systems/movement/DirectProjectileMoveSystem.h"
#include "game/systems/state/CheckFirstGameStateSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

// No system is added by default. A firing test without movement or destruction keeps its copies
// where they appeared, and a hit test can place its shots by hand.
class EnemyProjectiles : public ::testing::Test {
protected:
    Ecs::EntityManager& Manager() { return world.Manager(); }

    // The player, which is also the target.
    Ecs::Entity Player(float3 position = float3(0.0f), float health = 100.0f) {
        // Both tags sit on one entity: enemies fire at the target, while shots are tested against
        // the player. Removing one tag lets a test switch off just that half.
        const Ecs::Entity e = Manager().CreateEntity<PlayerTag, TargetTag, Ecs::LocalTransform, TakeDamageBuffer,
                                                     HealthData, DestroyTag, PlayStateTag, PauseStateTag>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        Manager().SetComponentData(e, HealthData{{}, health, health});
        // A new entity has its enableable tags on, which would mark the player for destruction and
        // leave it both playing and paused.
        world.SetEnabled<DestroyTag>(e, false);
        world.SetEnabled<PauseStateTag>(e, false);
        return e;
    }
    // A baked enemy shot: every enableable tag on, flying at `speed` for two seconds.
    Ecs::Entity ShotTemplate(float speed = 9.0f) {
        // The template keeps its tags as they come, DestroyTag included. Because queries skip it,
        // it is not removed, and firing has to switch that tag off on the copy.
        const Ecs::Entity e =
            Manager().CreateEntity<Ecs::TemplateTag, ProjectileTag, EnemyProjectileTag, DirectProjectileTag,
                                   ProjectileDamageData, DestroyTag, PlayStateTag, PauseStateTag, Ecs::LocalTransform,
                                   MoveData, LifeTimeData>();
        Manager().SetComponentData(e, MoveData{{}, speed});
        Manager().SetComponentData(e, LifeTimeData{{}, 0.0f, 2.0f});
        return e;
    }
    // An attacking, playing range enemy.
    Ecs::Entity Enemy(Ecs::Entity shot, float3 position, DamageData damage, DamageTimeData time, uint32_t seed = 1) {
        const Ecs::Entity e = Manager().CreateEntity<RangeAttackerTag, EnemyTag, AttackStateTag, PlayStateTag, MoveStateTag,
                                                     PauseStateTag, DamageData, DamageTimeData, RandomData,
                                                     ProjectileEntityData, Ecs::LocalTransform>();
        world.SetEnabled<MoveStateTag>(e, false);
        world.SetEnabled<PauseStateTag>(e, false);
        Manager().SetComponentData(e, damage);
        Manager().SetComponentData(e, time);
        Manager().SetComponentData(e, RandomData{{}, RandomGenerator::FromSeed(seed)});
        // The enemy refers to the template entity, so several enemies can share one.
        Manager().SetComponentData(e, ProjectileEntityData{{}, shot});
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        return e;
    }
    // A shot in flight, in play.
    Ecs::Entity LiveShot(float3 position, float damage) {
        // It has no movement or lifetime data, so it stays exactly where the test puts it.
        const Ecs::Entity e = Manager().CreateEntity<EnemyProjectileTag, ProjectileDamageData, DestroyTag, PlayStateTag,
                                                     PauseStateTag, Ecs::LocalTransform>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        Manager().SetComponentData(e, ProjectileDamageData{{}, damage});
        world.SetEnabled<DestroyTag>(e, false);
        world.SetEnabled<PauseStateTag>(e, false);
        return e;
    }
    // The copies made so far (queries leave templates out).
    std::vector<Ecs::Entity> Shots() {
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithPresent<EnemyProjectileTag>()).ToEntityArray();
    }
    // The buffer is read without being emptied, so calls in later frames return the earlier hits
    // too. Tests use this to see that nothing was added.
    std::vector<float> Hits(Ecs::Entity player) {
        std::vector<float> hits;
        for (const TakeDamageBuffer& hit : Manager().GetBuffer<TakeDamageBuffer>(player)) hits.push_back(hit.DamageValue);
        return hits;
    }

    // Due at every update.
    const DamageTimeData EveryFrame{{}, 0.0f, 0.0f, 0.0f, 0.0f};
    Tests::SystemTestWorld world;
};

TEST_F(EnemyProjectiles, AnAttackCopiesTheShotAtTheEnemyHeadingStraightAtTheTargetWithTheDrawnDamage) {
    world.Add<Systems::EnemyWithProjectileRangeDamageSystem>();
    Player(float3(4, 4, 2));
    const Ecs::Entity shot = ShotTemplate();
    // The interval is 0.05: one frame gives 0.033, which is below it, and the second gives 0.067,
    // which fires.
    const Ecs::Entity enemy = Enemy(shot, float3(1, 0, 2), {{}, 7, 12}, {{}, 0.0f, 0.05f, 0.9f, 0.4f}, 31);
    world.Frame();
    ASSERT_TRUE(Shots().empty()) << "the timer has not run out";
    world.Frame();

    // The draws are repeated in the system's order, interval first and damage second. The bounds
    // are passed as minimum and maximum, although the time data lists the maximum first.
    RandomGenerator random = RandomGenerator::FromSeed(31);
    const float interval = random.NextFloat(0.4f, 0.9f);
    const float damage = float(random.NextInt(7, 12));
    const std::vector<Ecs::Entity> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    const Ecs::Entity copy = shots[0];
    EXPECT_FALSE(Manager().HasComponent<Ecs::TemplateTag>(copy));
    EXPECT_EQ(world.Get<ProjectileDamageData>(copy).Damage, damage);
    const Ecs::LocalTransform pose = world.Get<Ecs::LocalTransform>(copy);
    EXPECT_EQ(pose.Position, float3(1, 0, 2));
    EXPECT_EQ(pose.Scale, 1.0f);
    // Along the full direction (3, 4, 0) / 5: the shot climbs towards the target.
    const float3 heading = pose.Rotation * float3(0, 0, 1);
    EXPECT_NEAR(heading.x, 0.6f, 1e-6f);
    EXPECT_NEAR(heading.y, 0.8f, 1e-6f);
    EXPECT_NEAR(heading.z, 0.0f, 1e-6f);
    // The template has this tag on, so a plain copy would be marked for destruction from the
    // start.
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(copy));
    EXPECT_TRUE(world.IsEnabled<PlayStateTag>(copy) && world.IsEnabled<PauseStateTag>(copy))
        << "a copy joins the play only at the next initialization phase";
    EXPECT_EQ(world.Get<MoveData>(copy).MoveSpeed, 9.0f);

    EXPECT_EQ(world.Get<DamageTimeData>(enemy).CurrentAttackTime, 0.0f);
    // The new interval, between 0.4 and 0.9, replaces the 0.05 that was set for the first shot
    // only.
    EXPECT_EQ(world.Get<DamageTimeData>(enemy).RandomAttackTime, interval);
    EXPECT_EQ(world.Get<RandomData>(enemy).Random, random);
    // The enemy itself only turns about the vertical.
    EXPECT_NEAR((world.Get<Ecs::LocalTransform>(enemy).Rotation * float3(0, 0, 1)).y, 0.0f, 1e-6f);

    EXPECT_TRUE(world.IsEnabled<DestroyTag>(shot)) << "the template is left as baked";
    // The drawn damage goes to the copy. Written to the template instead, it would pass to later
    // shots of each enemy that shares it.
    EXPECT_EQ(world.Get<ProjectileDamageData>(shot).Damage, 0.0f);
}

TEST_F(EnemyProjectiles, AShotFromWhereTheTargetStandsOrStraightBelowItHeadsAlongPlusZ) {
    world.Add<Systems::EnemyWithProjectileRangeDamageSystem>();
    Player(float3(1, 2, 3));
    const Ecs::Entity shot = ShotTemplate();
    const Ecs::Entity onTarget = Enemy(shot, float3(1, 2, 3), {{}, 1, 1}, EveryFrame);
    // From here the target is at (0, 6, 0), straight up. Without the height nothing is left for
    // the enemy's own turn, just as for the one standing on the target.
    const Ecs::Entity below = Enemy(shot, float3(1, -4, 3), {{}, 1, 1}, EveryFrame);
    world.Frame();

    const std::vector<Ecs::Entity> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    // The comparison is exact because the shot gets the identity itself, not a computed rotation
    // close to it.
    for (const Ecs::Entity copy : shots) EXPECT_EQ(world.Get<Ecs::LocalTransform>(copy).Rotation, Math::Identity());
    for (const Ecs::Entity enemy : {onTarget, below}) {
        const quaternion q = world.Get<Ecs::LocalTransform>(enemy).Rotation;
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
    }
}

TEST_F(EnemyProjectiles, AnEnemyFiresAtMostOnceAnUpdateHoweverShortItsInterval) {
    world.Add<Systems::EnemyWithProjectileRangeDamageSystem>();
    Player();
    // Some 33 intervals of 0.001 fit into one frame. Only one shot comes of them, as the timer is
    // compared once and then goes back to 0.
    Enemy(ShotTemplate(), float3(0, 0, 5), {{}, 3, 3}, {{}, 0.0f, 0.001f, 0.001f, 0.001f});
    for (int frame = 1; frame <= 5; ++frame) {
        world.Frame();
        // Nothing here removes shots, so their number equals the number of frames run.
        EXPECT_EQ(Shots().size(), size_t(frame));
    }
}

TEST_F(EnemyProjectiles, OnlyAnAttackingEnemyInPlayWithATargetFires) {
    world.Add<Systems::EnemyWithProjectileRangeDamageSystem>();
    const Ecs::Entity shot = ShotTemplate();
    struct Case {
        const char* name;
        void (*change)(Tests::SystemTestWorld&, Ecs::Entity);
    };
    const Case cases[] = {
        {"moving", [](auto& w, Ecs::Entity e) { w.template SetEnabled<MoveStateTag>(e, true); }},
        {"not attacking", [](auto& w, Ecs::Entity e) { w.template SetEnabled<AttackStateTag>(e, false); }},
        {"paused", [](auto& w, Ecs::Entity e) {
             w.template SetEnabled<PauseStateTag>(e, true);
             w.template SetEnabled<PlayStateTag>(e, false);
         }},
        {"no range attacker", [](auto& w, Ecs::Entity e) { w.Manager().template RemoveComponent<RangeAttackerTag>(e); }},
    };
    // These enemies are due at each update, so only the changed tag or component can hold them
    // back once there is a target.
    for (const Case& c : cases) c.change(world, Enemy(shot, float3(0, 0, 5), {{}, 3, 3}, EveryFrame));
    world.Frame();
    EXPECT_TRUE(Shots().empty()) << "without a target nothing fires";

    // The player arrives after the first frame, so the second one tests the enemies' own
    // conditions with a target present.
    Player();
    world.Frame();
    EXPECT_TRUE(Shots().empty()) << "none of the cases fires";
}

TEST_F(EnemyProjectiles, ShotsOfManyEnemiesOverManyChunksEachCarryTheirOwnEnemysDraw) {
    world.Add<Systems::EnemyWithProjectileRangeDamageSystem>();
    Player(float3(0, 0, -10));
    const Ecs::Entity shot = ShotTemplate();
    // So many enemies spread over several chunks, where a mix-up between an enemy's index in its
    // chunk and its index overall would give a shot another enemy's damage.
    constexpr int count = 5000;
    std::map<float, float> damageAt;  // by the enemy's x
    for (int i = 0; i < count; ++i) {
        Enemy(shot, float3(float(i), 0, 0), {{}, 0, 1000}, EveryFrame, uint32_t(i + 1));
        RandomGenerator random = RandomGenerator::FromSeed(uint32_t(i + 1));
        // This throws away the interval draw, which the enemy makes even between equal bounds.
        // Without it the damage below would come from the wrong generator state.
        random.NextFloat(0.0f, 0.0f);
        damageAt[float(i)] = float(random.NextInt(0, 1000));
    }
    world.Frame();

    const std::vector<Ecs::Entity> shots = Shots();
    ASSERT_EQ(shots.size(), size_t(count));
    for (const Ecs::Entity copy : shots) {
        // A shot starts at its enemy's position, so x tells which enemy fired it. Whole numbers up
        // to 4999 are exact in a float, which makes them usable as map keys.
        const float x = world.Get<Ecs::LocalTransform>(copy).Position.x;
        ASSERT_EQ(world.Get<ProjectileDamageData>(copy).Damage, damageAt.at(x)) << "enemy at " << x;
        ASSERT_FALSE(world.IsEnabled<DestroyTag>(copy));
    }
}

TEST_F(EnemyProjectiles, AShotWithinHalfAUnitOfThePlayerHitsOnceAndGoesInTheSameFrame) {
    world.Add<Systems::EnemyProjectileDamageSystem>();
    world.Add<Systems::DestroySystem>();
    const Ecs::Entity player = Player(float3(2, 1, 3));
    struct Case {
        float3 offset;
        bool hits;
    };
    // The distance is measured in all three axes. An offset of 0.2 on each gives about 0.35 and
    // hits; 0.3 on each gives 0.52 and misses, though no single axis is over 0.5.
    const Case cases[] = {
        {{0.5f, 0, 0}, true},          // exactly 0.5 hits
        {{0, 0, -0.5001f}, false},
        {{0, 0.6f, 0}, false},         // height counts
        {{0.2f, -0.2f, 0.2f}, true},
        {{0, 0, 0}, true},
        {{0.3f, 0.3f, 0.3f}, false},   // 0.52 away
    };
    std::vector<Ecs::Entity> shots;
    float damage = 1.0f;
    std::vector<float> expected;
    for (const Case& c : cases) {
        shots.push_back(LiveShot(float3(2, 1, 3) + c.offset, damage));
        if (c.hits) expected.push_back(damage);
        // Doubling gives each shot its own damage, 1 to 32, so the list of hits also names the
        // shots. Here it must be 1, 8 and 16.
        damage *= 2.0f;
    }
    world.Frame();

    EXPECT_EQ(Hits(player), expected) << "one element per hit, in entity order";
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(Manager().Exists(shots[i]), !cases[i].hits) << "case " << i;
    // The buffer still holds the first frame's hits, so a shot that struck again would make the
    // list longer.
    world.Frame();
    EXPECT_EQ(Hits(player), expected) << "a shot hits once";
}

TEST_F(EnemyProjectiles, NoShotHitsWhilePausedOrBeforeItJoinsThePlay) {
    world.Add<Systems::EnemyProjectileDamageSystem>();
    const Ecs::Entity player = Player();
    const Ecs::Entity paused = LiveShot(float3(0.0f), 1.0f);
    world.SetEnabled<PauseStateTag>(paused, true);
    world.SetEnabled<PlayStateTag>(paused, false);
    // This shot is given both state tags, as a copy has right after firing, while the other is
    // plainly paused. Both lie on the player, so distance cannot be what spares it.
    const Ecs::Entity fresh = LiveShot(float3(0.0f), 2.0f);
    world.SetEnabled<PauseStateTag>(fresh, true);
    world.Frame();
    EXPECT_TRUE(Hits(player).empty());
    EXPECT_FALSE(world.IsEnabled<DestroyTag>(paused) || world.IsEnabled<DestroyTag>(fresh));

    // Without a player nothing is hit-tested.
    Manager().RemoveComponent<PlayerTag>(player);
    // The shot is now in play and in reach, so the missing PlayerTag is the only thing left to
    // prevent a hit. The entity keeps its buffer, which can still be read.
    world.SetEnabled<PauseStateTag>(fresh, false);
    world.Frame();
    EXPECT_TRUE(Hits(player).empty());
}

TEST_F(EnemyProjectiles, AShotFliesToThePlayerAndCostsItExactlyTheDamageDrawnAtTheShot) {
    // The copy starts with both state tags on, so this test also needs the system that brings new
    // entities into play.
    world.Add<Systems::CheckFirstGameStateSystem>();
    world.Add<Systems::DirectProjectileMoveSystem>();
    world.Add<Systems::EnemyWithProjectileRangeDamageSystem>();
    world.Add<Systems::EnemyProjectileDamageSystem>();
    world.Add<Systems::ApplyDamageSystem>();
    world.Add<Systems::DestroySystem>();
    const Ecs::Entity player = Player(float3(0.0f), 100.0f);
    // The damage is at least 10, so a hit always shows in the health, and at most 40, so the
    // player survives it.
    const Ecs::Entity enemy = Enemy(ShotTemplate(9.0f), float3(0, 0, 5), {{}, 10, 40}, EveryFrame, 5);
    RandomGenerator random = RandomGenerator::FromSeed(5);
    random.NextFloat(0.0f, 0.0f);
    const float damage = float(random.NextInt(10, 40));
    world.Frame();
    // Whatever becomes of the enemy, its shot keeps the damage it was given.
    Manager().DestroyEntity(enemy);

    // The frame above, which fired the shot, counts as the first. With the enemy gone no second
    // shot can follow, so the first change in health belongs to this one.
    int frames = 1;
    // The limit of 60 frames ends the loop if the shot never arrives; the checks below then fail
    // instead of the test hanging.
    while (world.Get<HealthData>(player).CurrentHealth == 100.0f && frames < 60) {
        world.Frame();
        ++frames;
    }
    // Health and damage are whole numbers small enough for a float to hold exactly, so no
    // tolerance is needed.
    EXPECT_EQ(world.Get<HealthData>(player).CurrentHealth, 100.0f - damage);
    // 4.5 to cover at 0.3 a frame, from the frame after the one it joined the play in.
    EXPECT_EQ(frames, 16);
    EXPECT_TRUE(Shots().empty()) << "the shot went with its hit";
}

}  // namespace
