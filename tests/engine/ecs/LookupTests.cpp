// Lookups: random access to one component type by entity, from the main thread and from parallel
// jobs that write only their own entity.
#include <gtest/gtest.h>

#include "engine/ecs/ComponentLookup.h"

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

TEST(ComponentLookups, ReadWriteAndToggleByEntity) {
    EntityManager em;
    // Three situations for the lookups to tell apart: a live entity with the component, a live one
    // lacking it, and a handle whose entity has been destroyed.
    const Entity with = em.CreateEntity<Health>();
    const Entity without = em.CreateEntity<Position>();
    const Entity gone = em.CreateEntity<Health>();
    em.DestroyEntity(gone);
    em.SetComponentData(with, Health(5));

    // Being const does not make the lookup read-only: values and enabled bits are written through
    // it below.
    const ComponentLookup<Health> health(em);
    EXPECT_TRUE(health.HasComponent(with));
    EXPECT_FALSE(health.HasComponent(without));
    EXPECT_FALSE(health.HasComponent(gone));
    EXPECT_TRUE(health.Exists(without));
    EXPECT_FALSE(health.Exists(gone));

    EXPECT_EQ(health[with].Value, 5);
    health[with].Value = 6;
    EXPECT_EQ(em.GetComponentData<Health>(with).Value, 6);
    EXPECT_EQ(health.TryGet(without), nullptr);
    EXPECT_EQ(health.TryGet(gone), nullptr);
    // Starts at -1 so that the 6 read afterwards can only come from the lookup.
    Health out(-1);
    EXPECT_TRUE(health.TryGetComponent(with, out));
    EXPECT_EQ(out.Value, 6);
    EXPECT_FALSE(health.TryGetComponent(without, out));
    EXPECT_THROW(health[without], EcsError);
    EXPECT_THROW(health[gone], EcsError);

    // Turning the component off leaves it in place, so its value is still readable at the end of
    // the test.
    health.SetComponentEnabled(with, false);
    EXPECT_FALSE(health.IsComponentEnabled(with));
    EXPECT_FALSE(em.IsComponentEnabled<Health>(with));
    EXPECT_THROW(health.SetComponentEnabled(without, false), EcsError);
    EXPECT_THROW(health.IsComponentEnabled(gone), EcsError);

    // Built before this entity has the component, so the later checks pass only if the lookup
    // finds the entity's current place when it is used.
    const ComponentLookup<Stunned> stunned(em);
    EXPECT_FALSE(stunned.HasComponent(with));
    em.AddComponent<Stunned>(with);  // a lookup stays valid across structural changes
    EXPECT_TRUE(stunned.HasComponent(with));
    stunned.SetComponentEnabled(with, false);
    EXPECT_FALSE(em.IsComponentEnabled<Stunned>(with));
    // Adding Stunned changed the entity's set of components; the older lookup must still reach the
    // same value.
    EXPECT_EQ(health[with].Value, 6);
}

TEST(BufferLookups, ReachEachEntitysBuffer) {
    EntityManager em;
    const Entity with = em.CreateEntity<Hit>();
    const Entity without = em.CreateEntity<Position>();
    const BufferLookup<Hit> hits(em);
    EXPECT_TRUE(hits.HasBuffer(with));
    EXPECT_FALSE(hits.HasBuffer(without));
    // The buffer is fetched anew for each Add, so a length of 6 means the elements went into the
    // entity's own storage and not into a temporary copy.
    for (int i = 0; i < 6; ++i) hits[with].Add(Hit(i));
    EXPECT_EQ(em.GetBuffer<Hit>(with).Length(), 6);
    DynamicBuffer<Hit> found;
    EXPECT_TRUE(hits.TryGetBuffer(with, found));
    EXPECT_EQ(found[5].Amount, 5);
    EXPECT_FALSE(hits.TryGetBuffer(without, found));
    EXPECT_THROW(hits[without], EcsError);
}

// Thousands of neighbours sharing enabled-mask words, each job writing its own entity's value and
// bits through lookups while reading another entity's value: every write must land, none lost to
// a neighbour's write of the same word.
TEST(ComponentLookups, ParallelJobsWriteTheirOwnEntity) {
    // Holds the entity's index. The jobs only read it, so looking at a neighbour's value cannot
    // collide with a write.
    struct Source : IComponentData { int Value = 0; };
    EntityManager em;
    std::vector<Entity> entities;
    for (int i = 0; i < 4000; ++i) {
        const Entity e = em.CreateEntity<Health, Stunned, Source, Target, Hit>();
        em.SetComponentData(e, Source{{}, i});
        entities.push_back(e);
    }
    // A second loop, because each target must exist before it is stored. The targets form a ring:
    // entity 0 points at 1, and entity 3999 points back at 0.
    for (int i = 0; i < 4000; ++i) em.SetComponentData(entities[size_t(i)], Target(entities[size_t((i + 1) % 4000)]));

    for (int round = 0; round < 4; ++round) {
        const ComponentLookup<Health> health(em);
        const ComponentLookup<Stunned> stunned(em);
        const ComponentLookup<Source> source(em);
        const BufferLookup<Hit> hits(em);
        // WithPresent keeps entities whose bits an earlier round switched off; with WithAll,
        // entity 1, disabled in round 0, would never be visited again. The lookups are captured by
        // value, so the job works on copies of them.
        em.Query().WithPresent<Health, Stunned>().ScheduleParallel([=](Entity e, const Target& next) {
            const int neighbour = source[next.Value].Value;
            const int mine = source[e].Value;
            health[e].Value = neighbour;
            // The round shifts the pattern, so bits go both ways: entity 1 has Health off in round
            // 0 (1 % 2) and on in round 1 (2 % 2).
            health.SetComponentEnabled(e, (mine + round) % 2 == 0);
            stunned.SetComponentEnabled(e, (mine + round) % 3 == 0);
            // One element is added per round, so a length other than round + 1 reveals a skipped
            // or repeated visit.
            hits[e].Add(Hit(round));
        }).Complete();

        // Complete has returned by now, so the main thread can read what the jobs wrote.
        for (int i = 0; i < 4000; ++i) {
            const Entity e = entities[size_t(i)];
            ASSERT_EQ(em.GetComponentData<Health>(e).Value, (i + 1) % 4000) << i;
            ASSERT_EQ(em.IsComponentEnabled<Health>(e), (i + round) % 2 == 0) << "round " << round << ", entity " << i;
            ASSERT_EQ(em.IsComponentEnabled<Stunned>(e), (i + round) % 3 == 0) << "round " << round << ", entity " << i;
            ASSERT_EQ(em.GetBuffer<Hit>(e).Length(), round + 1) << i;
        }
    }
}

}  // namespace
}  // namespace Velmora::Ecs::Test
