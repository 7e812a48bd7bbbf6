/*
 * Checks the direct hit test between player projectiles and enemies. Each test places both by
 * hand, runs a frame and reads the enemy's damage buffer, the projectile's DestroyTag and its
 * remains record. A hit needs a live projectile in play, a player in the world and an enemy in
 * range within half a unit. No system here applies the damage or destroys anything, so hits stay
 * in the buffers from frame to frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/PlayerDirectProjectileDamageSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

class PlayerProjectileHits : public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::PlayerDirectProjectileDamageSystem>();
        Manager().CreateEntity<PlayerTag>();
    }
    Ecs::EntityManager& Manager() { return world.Manager(); }

    Ecs::Entity Enemy(float3 position, bool inRange = true) {
        const Ecs::Entity e = Manager().CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag, TakeDamageBuffer>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        // The tag is switched off, not removed, so an enemy out of range still has the component.
        world.SetEnabled<InRangeTag>(e, inRange);
        return e;
    }
    // A live player projectile in play, as the direct range limbs fire it.
    Ecs::Entity Projectile(float3 position, float damage = 6.0f) {
        const Ecs::Entity e = Manager().CreateEntity<Ecs::LocalTransform, ProjectileTag, ProjectileDamageData, PlayerProjectileTag,
                                                     PlayStateTag, PauseStateTag, DestroyTag, AfterDyingCleanupData>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        Manager().SetComponentData(e, ProjectileDamageData{{}, damage});
        // The 7 is a marker: a hit should write LastPosition and leave Value as it was.
        Manager().SetComponentData(e, AfterDyingCleanupData{{}, float3(0.0f), 7});
        // New entities have their tags switched on, so these two are turned off to make the
        // projectile count as playing and not yet spent.
        world.SetEnabled<PauseStateTag>(e, false);
        world.SetEnabled<DestroyTag>(e, false);
        return e;
    }
    std::vector<float> Hits(Ecs::Entity enemy) {
        std::vector<float> hits;
        for (const TakeDamageBuffer& hit : Manager().GetBuffer<TakeDamageBuffer>(enemy)) hits.push_back(hit.DamageValue);
        return hits;
    }
    bool Marked(Ecs::Entity e) { return world.IsEnabled<DestroyTag>(e); }

    Tests::SystemTestWorld world;
};

// The limit of 0.5 is included and measured in all three axes. The offset (0, 0.3, 0.3) is about
// 0.42 away and (0.25, 0.25, 0.25) about 0.43, so both hit, while an enemy 0.6 straight below is
// missed.
TEST_F(PlayerProjectileHits, AProjectileWithinHalfAUnitHitsOnceAndKeepsWhereItHit) {
    const struct {
        float3 enemy;
        bool hit;
    } cases[] = {{{0.5f, 0, 0}, true}, {{0.5001f, 0, 0}, false}, {{0, 0.3f, 0.3f}, true}, {{0.25f, 0.25f, 0.25f}, true},
                 {{0, -0.6f, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemy.x << ' ' << c.enemy.y << ' ' << c.enemy.z);
        const float3 at(10, 1, 10);
        const Ecs::Entity enemy = Enemy(at + c.enemy);
        const Ecs::Entity projectile = Projectile(at, 4.5f);
        world.Frame();
        EXPECT_EQ(Hits(enemy), c.hit ? std::vector<float>{4.5f} : std::vector<float>{});
        EXPECT_EQ(Marked(projectile), c.hit);
        const AfterDyingCleanupData record = world.Get<AfterDyingCleanupData>(projectile);
        EXPECT_EQ(record.LastPosition, c.hit ? at : float3(0.0f));
        EXPECT_EQ(record.Value, 7);
        // The world is shared by all cases, so both entities are removed before the next pair is
        // placed at the same spot.
        Manager().DestroyEntity(enemy);
        Manager().DestroyEntity(projectile);
    }
}

// All three enemies are within reach of both projectiles, and the second stands exactly on one of
// them. The first still takes both hits, at 0.4 and 0.3 units, because list order decides and not
// distance. Being hit does not shield it from the next projectile.
TEST_F(PlayerProjectileHits, OnlyTheEarliestEnemyInReachIsHitButEveryProjectileHits) {
    const Ecs::Entity first = Enemy({0.4f, 0, 0});
    const Ecs::Entity second = Enemy({0, 0, 0});
    const Ecs::Entity third = Enemy({0.2f, 0, 0});
    Projectile({0, 0, 0}, 2.0f);
    Projectile({0.1f, 0, 0}, 3.0f);
    world.Frame();
    EXPECT_EQ(Hits(first), (std::vector<float>{2.0f, 3.0f}));
    EXPECT_TRUE(Hits(second).empty());
    EXPECT_TRUE(Hits(third).empty());
}

// Every entity stands at the same point, so distance is never the reason for a missing hit. The
// same projectile is used throughout and must stay unmarked until the last frame.
TEST_F(PlayerProjectileHits, NothingIsHitOutOfRangeWhilePausedOrWithoutThePlayer) {
    const Ecs::Entity outOfRange = Enemy({0, 0, 0}, false);
    const Ecs::Entity projectile = Projectile({0, 0, 0});
    world.Frame();
    EXPECT_TRUE(Hits(outOfRange).empty());
    EXPECT_FALSE(Marked(projectile));

    // From here on an enemy in range is present as well, so what prevents the hit is first the
    // pause and then the missing player.
    const Ecs::Entity enemy = Enemy({0, 0, 0});
    world.SetEnabled<PauseStateTag>(projectile, true);
    world.SetEnabled<PlayStateTag>(projectile, false);
    world.Frame();
    EXPECT_TRUE(Hits(enemy).empty());

    world.SetEnabled<PauseStateTag>(projectile, false);
    world.SetEnabled<PlayStateTag>(projectile, true);
    Manager().DestroyEntity(Manager().GetSingletonEntity<PlayerTag>());
    world.Frame();
    EXPECT_TRUE(Hits(enemy).empty());
    EXPECT_FALSE(Marked(projectile));

    Manager().CreateEntity<PlayerTag>();
    world.Frame();
    EXPECT_EQ(Hits(enemy).size(), 1u);
    // The enemy out of range was created first, yet it neither takes the hit nor keeps the later
    // one from getting it.
    EXPECT_TRUE(Hits(outOfRange).empty());
}

// The three projectiles share one spot and differ in damage, 1, 2 and 4, so the value in the
// enemy's buffer tells which of them hit.
TEST_F(PlayerProjectileHits, OnlyPlayerProjectilesWithARemainsRecordAreTestedAFireArrowAmongThem) {
    const Ecs::Entity enemy = Enemy({0, 0, 0});
    const Ecs::Entity noRecord = Projectile({0, 0, 0}, 1.0f);
    Manager().RemoveComponent<AfterDyingCleanupData>(noRecord);
    const Ecs::Entity enemyShot = Projectile({0, 0, 0}, 2.0f);
    Manager().RemoveComponent<PlayerProjectileTag>(enemyShot);
    Manager().AddComponent<EnemyProjectileTag>(enemyShot);
    const Ecs::Entity fireArrow = Projectile({0, 0, 0}, 4.0f);
    // The extra skill report makes this a fire arrow, and it does not exclude the projectile from
    // this hit test.
    Manager().AddComponentData(fireArrow, SkillDyingDataCleanup{{}, Enums::SkillParticleType::FireArrow, 1, 4, true});
    world.Frame();
    EXPECT_EQ(Hits(enemy), std::vector<float>{4.0f});
    EXPECT_FALSE(Marked(noRecord));
    EXPECT_FALSE(Marked(enemyShot));
    EXPECT_TRUE(Marked(fireArrow));
}

}  // namespace
