/*
 * Covers the two steps that end a damageable entity: ApplyDamageSystem takes the pending hits off
 * its health and marks it, and DestroySystem removes what is marked. Most tests add just one of
 * the two systems, so that a marked entity can still be read or a removal can be tried without any
 * damage; one test runs both in a single frame. They meet only in DestroyTag, which is why its
 * starting state matters in every setup here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

class DamageRoad : public ::testing::Test {
protected:
    Ecs::EntityManager& Manager() { return world.Manager(); }

    // A playing damageable with these hits pending.
    Ecs::Entity Damageable(float health, const std::vector<float>& hits) {
        const Ecs::Entity e = Manager().CreateEntity<HealthData, TakeDamageBuffer, DestroyTag, PlayStateTag,
                                                     PauseStateTag, Ecs::LocalTransform>();
        // The maximum is always 100, whatever the current health, so a change to the wrong field
        // would be noticed.
        Manager().SetComponentData(e, HealthData{{}, 100.0f, health});
        world.SetEnabled<DestroyTag>(e, false);
        // Being in play takes PlayStateTag on and PauseStateTag off. Both are on after creation,
        // and in that state hits are not applied.
        world.SetEnabled<PauseStateTag>(e, false);
        Hit(e, hits);
        return e;
    }
    // Adds to whatever is already pending, so hits from several calls pile up in order.
    void Hit(Ecs::Entity e, const std::vector<float>& hits) {
        auto buffer = Manager().GetBuffer<TakeDamageBuffer>(e);
        for (float hit : hits) buffer.Add(TakeDamageBuffer{{}, hit});
    }
    float Health(Ecs::Entity e) { return world.Get<HealthData>(e).CurrentHealth; }
    int Pending(Ecs::Entity e) { return Manager().GetBuffer<TakeDamageBuffer>(e).Length(); }
    bool Marked(Ecs::Entity e) { return world.IsEnabled<DestroyTag>(e); }

    Tests::SystemTestWorld world;
};

TEST_F(DamageRoad, SubtractsEveryPendingHitInOrderAndMarksAtZeroOrBelow) {
    world.Add<Systems::ApplyDamageSystem>();
    // 1 - 3e-8 rounds down to the float below 1 and again for the second hit; subtracting the
    // hits' sum at once, or in double precision, would end one step higher.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    struct Case {
        float health;
        std::vector<float> hits;
        float after;
        bool marked;
    };
    // The row that starts at -2 has a negative hit: -2 + 5 gives 3, so health can rise again, and
    // an entity that ends above zero is not marked.
    const Case cases[] = {
        {10, {4, 6}, 0, true},
        {10, {3, 3}, 4, false},
        {5, {20}, -15, true},
        {10, {}, 10, false},
        {0, {}, 0, true},           // already spent: marked again even with nothing pending
        {-2, {-5}, 3, false},        // no clamp either way
        {1, {3e-8f, 3e-8f}, std::nextafter(belowOne, 0.0f), false},
    };
    std::vector<Ecs::Entity> entities;
    for (const Case& c : cases) entities.push_back(Damageable(c.health, c.hits));
    // DestroySystem is not added here, so the marked entities still exist and can be read below.
    world.Frame();
    for (size_t i = 0; i < entities.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        EXPECT_EQ(Health(entities[i]), cases[i].after);
        // The buffer has to be emptied, or the same hits would be taken off again in the next
        // frame.
        EXPECT_EQ(Pending(entities[i]), 0);
        EXPECT_EQ(Marked(entities[i]), cases[i].marked);
        EXPECT_EQ(world.Get<HealthData>(entities[i]).MaxHealth, 100.0f);
    }
}

TEST_F(DamageRoad, AppliesAcrossManyChunks) {
    world.Add<Systems::ApplyDamageSystem>();
    std::vector<Ecs::Entity> entities;
    // Health runs from 0 to 9 and each entity takes 1 + 2 = 3, so marked and unmarked entities
    // alternate throughout the storage: 3 ends at 0 and is marked, 4 ends at 1 and is not.
    for (int i = 0; i < 5000; ++i) entities.push_back(Damageable(float(i % 10), {1.0f, 2.0f}));
    world.Frame();
    for (int i = 0; i < 5000; ++i) {
        // Stops at the first mismatch and so avoids thousands of failure lines.
        ASSERT_EQ(Health(entities[size_t(i)]), float(i % 10) - 3.0f);
        ASSERT_EQ(Marked(entities[size_t(i)]), i % 10 <= 3);
    }
}

TEST_F(DamageRoad, HitsTakenWhileNotPlayingWaitAndLandTogether) {
    world.Add<Systems::ApplyDamageSystem>();
    const Ecs::Entity paused = Damageable(10, {2});
    world.SetEnabled<PlayStateTag>(paused, false);
    world.SetEnabled<PauseStateTag>(paused, true);
    const Ecs::Entity fresh = Damageable(10, {2});
    world.SetEnabled<PauseStateTag>(fresh, true);  // both tags on: not sorted into play yet
    world.Frame();
    // Added after a paused frame, to show that new hits join the waiting one and do not replace
    // it.
    Hit(paused, {3, 5});
    world.Frame();
    EXPECT_EQ(Health(paused), 10.0f);
    EXPECT_EQ(Pending(paused), 3);
    EXPECT_EQ(Health(fresh), 10.0f);
    EXPECT_EQ(Pending(fresh), 1);

    world.SetEnabled<PlayStateTag>(paused, true);
    world.SetEnabled<PauseStateTag>(paused, false);
    world.Frame();
    // 10 - 2 - 3 - 5 = 0: none of the hits taken during the pause is lost, and together they kill.
    EXPECT_EQ(Health(paused), 0.0f);
    EXPECT_EQ(Pending(paused), 0);
    EXPECT_TRUE(Marked(paused));
}

TEST_F(DamageRoad, AKillIsRemovedInTheFrameOfTheHitAndLeavesItsRemains) {
    world.Add<Systems::ApplyDamageSystem>();
    world.Add<Systems::DestroySystem>();
    // The three end at 0, -1 and 1, so the first two are removed and the last stays.
    const Ecs::Entity plain = Damageable(5, {5});
    const Ecs::Entity mourned = Damageable(5, {6});
    // This component survives destruction and keeps the entity in existence, while the plain one
    // disappears completely.
    Manager().AddComponentData(mourned, AfterDyingCleanupData{{}, float3(1, 2, 3), 4});
    const Ecs::Entity wounded = Damageable(5, {4});
    world.Frame();

    EXPECT_FALSE(Manager().Exists(plain));
    EXPECT_TRUE(Manager().Exists(wounded));
    ASSERT_TRUE(Manager().Exists(mourned));
    // The ordinary components are stripped from the remains, so a system that looks for living
    // entities by them no longer finds this one.
    for (bool present : {Manager().HasComponent<Ecs::LocalTransform>(mourned), Manager().HasComponent<HealthData>(mourned),
                         Manager().HasComponent<TakeDamageBuffer>(mourned), Manager().HasComponent<DestroyTag>(mourned),
                         Manager().HasComponent<PlayStateTag>(mourned)})
        EXPECT_FALSE(present);
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(mourned).LastPosition, float3(1, 2, 3));
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(mourned).Value, 4);

    world.Frame();
    EXPECT_TRUE(Manager().Exists(mourned)) << "remains wait for their finishing system";
    // Taking away the last cleanup component is what finally frees the entity; no further destroy
    // call is needed.
    Manager().RemoveComponent<AfterDyingCleanupData>(mourned);
    EXPECT_FALSE(Manager().Exists(mourned));
}

TEST_F(DamageRoad, DestroyRemovesMarkedEntitiesInAnyStateButNeverTemplates) {
    world.Add<Systems::DestroySystem>();
    const Ecs::Entity paused = Manager().CreateEntity<DestroyTag, PlayStateTag, PauseStateTag>();
    world.SetEnabled<PlayStateTag>(paused, false);
    const Ecs::Entity stateless = Manager().CreateEntity<DestroyTag>();
    const Ecs::Entity kept = Manager().CreateEntity<DestroyTag>();
    world.SetEnabled<DestroyTag>(kept, false);
    // Its DestroyTag is on as well, so only the TemplateTag keeps it from being removed.
    const Ecs::Entity source = Manager().CreateEntity<Ecs::TemplateTag, DestroyTag, Ecs::LocalTransform>();
    world.Frame();

    EXPECT_FALSE(Manager().Exists(paused));
    EXPECT_FALSE(Manager().Exists(stateless));
    EXPECT_TRUE(Manager().Exists(kept));
    EXPECT_TRUE(Manager().Exists(source));

    // A copy left with its DestroyTag on is a messenger: gone at the next update, its remains
    // carrying what its maker added.
    const Ecs::Entity messenger = Manager().Instantiate(source);
    Manager().AddComponentData(messenger, AfterDyingCleanupData{{}, float3(0), 25});
    const Ecs::Entity plainCopy = Manager().Instantiate(source);
    world.Frame();
    EXPECT_FALSE(Manager().Exists(plainCopy));
    ASSERT_TRUE(Manager().Exists(messenger));
    EXPECT_FALSE(Manager().HasComponent<Ecs::LocalTransform>(messenger));
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(messenger).Value, 25);
}

TEST_F(DamageRoad, DestroyTakesTheLinkedGroupAlong) {
    world.Add<Systems::DestroySystem>();
    const Ecs::Entity root = Manager().CreateEntity<DestroyTag>();
    const Ecs::Entity child = Manager().CreateEntity<Ecs::LocalTransform>();
    auto group = Manager().AddBuffer<Ecs::LinkedEntityGroup>(root);
    // The group lists the root itself along with the child.
    group.Add(Ecs::LinkedEntityGroup{{}, root});
    group.Add(Ecs::LinkedEntityGroup{{}, child});
    // Being in a group is not enough to be removed: while the root is unmarked, both stay.
    world.SetEnabled<DestroyTag>(root, false);
    world.Frame();
    EXPECT_TRUE(Manager().Exists(child));

    world.SetEnabled<DestroyTag>(root, true);
    world.Frame();
    EXPECT_FALSE(Manager().Exists(root));
    // The child has no DestroyTag of its own, so it can only have gone through the root's group.
    EXPECT_FALSE(Manager().Exists(child));
}

}  // namespace
