// Queries: which entities each term selects (enabled bits included), templates left out unless
// asked for, one cached query per description, and iteration — sequential and parallel — that
// visits exactly the selected entities with the right chunk index.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

// One entity per interesting combination of a plain value (Position), an enableable value
// (Health) and an enableable tag (Stunned), named by what it carries: "P", "H" (enabled),
// "h" (disabled), "S", "s".
struct Zoo {
    EntityManager em;
    std::map<std::string, Entity> byName;

    Zoo() {
        for (const char* name : {"P", "PH", "Ph", "HS", "hs", "Hs", "S", "PhS"}) Add(name);
    }

    // Adds the components one letter at a time and switches bits off last, once the components are
    // there. A newly added component starts enabled, so upper-case letters need no further call.
    void Add(const std::string& name) {
        const Entity e = em.CreateEntity();
        for (char c : name) {
            if (c == 'P') em.AddComponent<Position>(e);
            if (c == 'H' || c == 'h') em.AddComponent<Health>(e);
            if (c == 'S' || c == 's') em.AddComponent<Stunned>(e);
        }
        if (name.find('h') != std::string::npos) em.SetComponentEnabled<Health>(e, false);
        if (name.find('s') != std::string::npos) em.SetComponentEnabled<Stunned>(e, false);
        byName[name] = e;
    }

    // Sorted because the tests compare sets of entities, not the order in which a query yields
    // them. A name that was never added throws from `at`.
    std::vector<Entity> Named(const std::vector<std::string>& names) const {
        std::vector<Entity> entities;
        for (const auto& name : names) entities.push_back(byName.at(name));
        return Sorted(entities);
    }
};

TEST(QueryTerms, SelectByPresenceAndEnabledBits) {
    struct Case {
        const char* terms;
        std::function<void(EntityQueryDesc&)> describe;
        std::vector<std::string> expected;
    };
    // The terms differ in how they treat a disabled component. WithNone accepts it as if it were
    // missing, so "Ph" and "hs" match "none H", while WithAbsent wants it truly missing and leaves
    // "P" and "S". WithDisabled needs it present and off, and WithPresent ignores the bit. WithAny
    // needs one enabled member, so "hs" fails "any H, S" but "PhS" passes through its S.
    const Case cases[] = {
        {"all H", [](EntityQueryDesc& d) { d.WithAll<Health>(); }, {"PH", "HS", "Hs"}},
        {"all tag S", [](EntityQueryDesc& d) { d.WithAll<Stunned>(); }, {"HS", "S", "PhS"}},
        {"all P, H", [](EntityQueryDesc& d) { d.WithAll<Position, Health>(); }, {"PH"}},
        {"none H", [](EntityQueryDesc& d) { d.WithNone<Health>(); }, {"P", "Ph", "hs", "S", "PhS"}},
        {"all P, none H", [](EntityQueryDesc& d) { d.WithAll<Position>().WithNone<Health>(); }, {"P", "Ph", "PhS"}},
        {"none P", [](EntityQueryDesc& d) { d.WithNone<Position>(); }, {"HS", "hs", "Hs", "S"}},
        {"disabled H", [](EntityQueryDesc& d) { d.WithDisabled<Health>(); }, {"Ph", "hs", "PhS"}},
        {"disabled tag S", [](EntityQueryDesc& d) { d.WithDisabled<Stunned>(); }, {"hs", "Hs"}},
        {"disabled P (cannot be disabled)", [](EntityQueryDesc& d) { d.WithDisabled<Position>(); }, {}},
        {"present H", [](EntityQueryDesc& d) { d.WithPresent<Health>(); }, {"PH", "Ph", "HS", "hs", "Hs", "PhS"}},
        {"absent H", [](EntityQueryDesc& d) { d.WithAbsent<Health>(); }, {"P", "S"}},
        {"absent S, present P", [](EntityQueryDesc& d) { d.WithAbsent<Stunned>().WithPresent<Position>(); }, {"P", "PH", "Ph"}},
        {"any H, S", [](EntityQueryDesc& d) { d.WithAny<Health, Stunned>(); }, {"PH", "HS", "Hs", "S", "PhS"}},
        {"any P, S", [](EntityQueryDesc& d) { d.WithAny<Position, Stunned>(); }, {"P", "PH", "Ph", "HS", "S", "PhS"}},
        {"all S, none H", [](EntityQueryDesc& d) { d.WithAll<Stunned>().WithNone<Health>(); }, {"S", "PhS"}},
        {"disabled H, all S", [](EntityQueryDesc& d) { d.WithDisabled<Health>().WithAll<Stunned>(); }, {"PhS"}},
        {"present S, disabled H", [](EntityQueryDesc& d) { d.WithPresent<Stunned>().WithDisabled<Health>(); }, {"hs", "PhS"}},
    };
    Zoo zoo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terms);
        EntityQueryDesc desc;
        c.describe(desc);
        const EntityQuery query = zoo.em.CreateEntityQuery(desc);
        const std::vector<Entity> expected = zoo.Named(c.expected);

        // The same selection is read as an array, a count, an emptiness test, an entity loop and a
        // chunk loop, and all of them have to agree.
        EXPECT_EQ(Sorted(query.ToEntityArray()), expected);
        EXPECT_EQ(query.CalculateEntityCount(), int(expected.size()));
        EXPECT_EQ(query.IsEmpty(), expected.empty());
        std::vector<Entity> visited;
        query.ForEach([&](Entity e) { visited.push_back(e); });
        EXPECT_EQ(Sorted(visited), expected);
        std::vector<Entity> inChunks;
        query.ForEachChunk([&](ArchetypeChunk chunk, int, const ChunkMask& mask) {
            // A set bit in the mask is the entity's slot in the chunk, so it indexes the chunk's
            // entity array directly.
            mask.ForEachSet([&](int i) { inChunks.push_back(chunk.GetEntities()[size_t(i)]); });
        });
        EXPECT_EQ(Sorted(inChunks), expected);
    }
}

TEST(QueryTerms, EnabledBitsAreReadAtEveryCall) {
    Zoo zoo;
    // Both queries exist before the bits change, so a result stored at creation would fail below.
    // "PH" must move from the first query to the second, and "hs" the other way.
    const EntityQuery enabled = zoo.em.CreateEntityQuery(EntityQueryDesc().WithAll<Health>());
    const EntityQuery disabled = zoo.em.CreateEntityQuery(EntityQueryDesc().WithDisabled<Health>());
    zoo.em.SetComponentEnabled<Health>(zoo.byName["PH"], false);
    zoo.em.SetComponentEnabled<Health>(zoo.byName["hs"], true);
    EXPECT_EQ(Sorted(enabled.ToEntityArray()), zoo.Named({"HS", "Hs", "hs"}));
    EXPECT_EQ(Sorted(disabled.ToEntityArray()), zoo.Named({"PH", "Ph", "PhS"}));
}

TEST(QueryTerms, IsEmptyHonoursTheBitsAndIsEmptyIgnoreFilterDoesNot) {
    EntityManager em;
    const EntityQuery query = em.CreateEntityQuery(EntityQueryDesc().WithAll<Health>());
    EXPECT_TRUE(query.IsEmpty());
    EXPECT_TRUE(query.IsEmptyIgnoreFilter());
    const Entity e = em.CreateEntity<Health>();
    // The entity keeps Health but with its bit off, so the two emptiness tests part ways: one
    // looks for an enabled component, the other only for an entity that has it.
    em.SetComponentEnabled<Health>(e, false);
    EXPECT_TRUE(query.IsEmpty());
    EXPECT_FALSE(query.IsEmptyIgnoreFilter());
    EXPECT_EQ(query.CalculateEntityCount(), 0);
    EXPECT_TRUE(query.ToEntityArray().empty());
}

TEST(QueryTemplates, AreSkippedUnlessTheQueryAsksForThem) {
    EntityManager em;
    const Entity live = em.CreateEntity<Position>();
    const Entity prefab = em.CreateEntity<Position, TemplateTag>();
    const EntityQuery plain = em.CreateEntityQuery(EntityQueryDesc().WithAll<Position>());
    const EntityQuery withTemplates = em.CreateEntityQuery(EntityQueryDesc().WithAll<Position>().WithTemplates());
    EXPECT_EQ(plain.ToEntityArray(), std::vector{live});
    EXPECT_EQ(Sorted(withTemplates.ToEntityArray()), Sorted({live, prefab}));
    // Both entities lack Velocity, so a count of 1 shows that templates are skipped even when the
    // query's own term would accept them.
    EXPECT_EQ(em.CreateEntityQuery(EntityQueryDesc().WithAbsent<Velocity>()).CalculateEntityCount(), 1);
    int visited = 0;
    // A query built from lambda parameters alone leaves templates out as well.
    em.Query().ForEach([&](const Position&) { ++visited; });
    EXPECT_EQ(visited, 1);
}

TEST(QueryCache, EqualDescriptionsShareOneQuery) {
    EntityManager em;
    const EntityQuery a = em.CreateEntityQuery(EntityQueryDesc().WithAll<Position, Health>().WithNone<Stunned>());
    // Names Health twice and gives the terms in another order, yet has to resolve to the same
    // query as the one above.
    const EntityQuery b = em.CreateEntityQuery(EntityQueryDesc().WithNone<Stunned>().WithAll<Health, Position, Health>());
    const EntityQuery built = em.Query().WithAll<Health>().WithAll<Position>().WithNone<Stunned>().Build();
    EXPECT_TRUE(a == b) << "order and repetition of types do not matter";
    EXPECT_TRUE(a == built);
    // WithNone and WithDisabled are not interchangeable: an entity without Stunned passes the
    // first and fails the second. The next two descriptions differ by the template option and by
    // Health moving from one term to the other.
    EXPECT_FALSE(a == em.CreateEntityQuery(EntityQueryDesc().WithAll<Position, Health>().WithDisabled<Stunned>()));
    EXPECT_FALSE(a == em.CreateEntityQuery(EntityQueryDesc().WithAll<Position, Health>().WithNone<Stunned>().WithTemplates()));
    EXPECT_FALSE(a == em.CreateEntityQuery(EntityQueryDesc().WithAll<Position>().WithNone<Stunned, Health>()));
}

TEST(QueryCache, ArchetypesCreatedLaterJoinExistingQueries) {
    EntityManager em;
    const EntityQuery query = em.CreateEntityQuery(EntityQueryDesc().WithAll<Position>().WithNone<Health>());
    // No entity has been created yet, so the query starts with nothing to match and has to pick up
    // the combinations that appear below.
    EXPECT_TRUE(query.IsEmptyIgnoreFilter());
    const Entity a = em.CreateEntity<Position, Velocity>();
    const Entity b = em.CreateEntity<Position, Marker, Health>();
    // With Health switched off the entity satisfies WithNone<Health>, which is why it is expected
    // in the result although it carries the component.
    em.SetComponentEnabled<Health>(b, false);
    em.CreateEntity<Velocity>();
    const Entity c = em.CreateEntity<Marker>();
    em.AddComponent<Position>(c);  // reaches a new archetype by a move
    EXPECT_EQ(Sorted(query.ToEntityArray()), Sorted({a, b, c}));
}

TEST(QueryIteration, LambdaParametersJoinTheQueryUnlessATermNamesThem) {
    Zoo zoo;
    std::vector<Entity> visited;
    zoo.em.Query().ForEach([&](Entity e, Health&) { visited.push_back(e); });
    EXPECT_EQ(Sorted(visited), zoo.Named({"PH", "HS", "Hs"})) << "a parameter means all: present and enabled";
    visited.clear();
    // Here the term decides and the Health parameter only gives access to the value. If the
    // parameter still demanded an enabled Health, the two conditions would exclude each other and
    // nothing would be visited.
    zoo.em.Query().WithDisabled<Health>().ForEach([&](Entity e, Health&) { visited.push_back(e); });
    EXPECT_EQ(Sorted(visited), zoo.Named({"Ph", "hs", "PhS"}));
    visited.clear();
    // With WithPresent the lambda also receives entities whose tag is off, such as "hs" and "Hs".
    zoo.em.Query().WithPresent<Stunned>().ForEach([&](Entity e, const Stunned&) { visited.push_back(e); });
    EXPECT_EQ(Sorted(visited), zoo.Named({"HS", "hs", "Hs", "S", "PhS"}));
}

TEST(QueryIteration, WritesThroughReferencesReachTheEntity) {
    EntityManager em;
    std::vector<Entity> entities;
    em.CreateEntities(std::vector{TypeOf<Position>(), TypeOf<Velocity>()}, 300, &entities);
    // The inner braces initialise the empty base of the aggregate; the index goes to X.
    for (int i = 0; i < 300; ++i) em.SetComponentData(entities[size_t(i)], Velocity{{}, float(i)});
    em.Query().ForEach([](Position& p, const Velocity& v) { p.X += v.X; });
    // The second pass runs as a job, and Complete has to return before the values are read. Each
    // pass adds the velocity once, so entity 7 goes from 0 to 7 to 14.
    em.Query().Schedule([](Position& p, const Velocity& v) { p.X += v.X; }).Complete();
    for (int i = 0; i < 300; ++i) EXPECT_EQ(em.GetComponentData<Position>(entities[size_t(i)]).X, 2.0f * float(i));
}

// Enough entities for many chunks over two archetypes, every other one disabled; the parallel
// job must visit exactly the enabled ones, once, and pass each its chunk's index in the query —
// the same index a sequential pass sees.
TEST(QueryIteration, ParallelJobsVisitEachSelectedEntityOnceWithItsChunkIndex) {
    // The defaults mark an entity that no job has touched: zero visits and an index of -1, which
    // no chunk can have.
    struct Seen : IComponentData {
        int Visits = 0;
        int ChunkIndex = -1;
    };
    EntityManager em;
    std::vector<Entity> entities;
    // Enough entities for many chunks in each of the two archetypes.
    constexpr int count = 24 * Chunk::MaxEntities;
    // A third of the entities, 8 * MaxEntities, carry Marker and the other 16 * MaxEntities do
    // not, so chunks filled to MaxEntities come to 24, above the 20 asserted below. Because 2 and
    // 3 share no factor, both archetypes hold enabled and disabled entities: 0 and 3 have Marker,
    // 2 and 1 do not.
    for (int i = 0; i < count; ++i) {
        const Entity e = i % 3 == 0 ? em.CreateEntity<Seen, Health, Marker>() : em.CreateEntity<Seen, Health>();
        em.SetComponentEnabled<Health>(e, i % 2 == 0);
        entities.push_back(e);
    }
    const EntityQuery query = em.Query().WithAll<Health>().Build();
    ASSERT_GT(query.CalculateChunkCount(), 20);

    std::map<Entity, int> sequentialIndex;
    // Holds enabled entities only, which lets the final loop check that the disabled ones are
    // missing from it.
    query.ForEach([&](Entity e, int chunkIndex) { sequentialIndex[e] = chunkIndex; });
    std::map<Entity, int> chunkOf;
    // Ignores the mask and records the whole chunk, so disabled entities get an index here too.
    query.ForEachChunk([&](ArchetypeChunk chunk, int chunkIndex, const ChunkMask&) {
        for (Entity e : chunk.GetEntities()) chunkOf[e] = chunkIndex;
    });

    std::atomic<int> calls{0};
    for (int round = 0; round < 3; ++round) {
        // This query also requires Seen, through the lambda parameter. Every entity with Health
        // has Seen as well, so both queries cover the same chunks and their indices can be
        // compared.
        em.Query().WithAll<Health>().ScheduleParallel([&calls](Seen& seen, int chunkIndex) {
            // A plain increment is enough because one round visits an entity once and Complete
            // ends the round before the next begins. The counter shared by the whole job has to be
            // atomic.
            ++seen.Visits;
            seen.ChunkIndex = chunkIndex;
            calls.fetch_add(1, std::memory_order_relaxed);
        }).Complete();
    }
    // Three rounds over the enabled half. The count is a multiple of 24, so the division is exact.
    EXPECT_EQ(calls.load(), 3 * count / 2);
    for (int i = 0; i < count; ++i) {
        const Entity e = entities[size_t(i)];
        const Seen seen = em.GetComponentData<Seen>(e);
        if (i % 2 == 0) {
            ASSERT_EQ(seen.Visits, 3) << i;
            ASSERT_EQ(seen.ChunkIndex, chunkOf.at(e)) << i;
            ASSERT_EQ(seen.ChunkIndex, sequentialIndex.at(e)) << i;
        } else {
            ASSERT_EQ(seen.Visits, 0) << i;
            ASSERT_FALSE(sequentialIndex.contains(e)) << i;
        }
    }

    std::atomic<int> selected{0};
    // A wrong bit or index makes the callback return before it adds its mask count, so a mismatch
    // shows up as a total below count / 2. The captured references stay valid because Complete
    // returns before the test does, and chunkOf is only read by now.
    query.ScheduleParallelChunks([&](ArchetypeChunk chunk, int chunkIndex, const ChunkMask& mask) {
        for (int i = 0; i < chunk.Count(); ++i)
            if (mask.Test(i) != chunk.IsEnabled<Health>(i) || chunkOf.at(chunk.GetEntities()[size_t(i)]) != chunkIndex) return;
        selected.fetch_add(mask.Count());
    }).Complete();
    EXPECT_EQ(selected.load(), count / 2);
}

TEST(QueryIteration, StructuralChangesInsideIterationThrowAndLeaveTheWorldUsable) {
    EntityManager em;
    const Entity e = em.CreateEntity<Position>();
    const Entity other = em.CreateEntity<Velocity>();
    // Most of these changes act on `other`, which has no Position and so is not among the entities
    // being iterated. The ban therefore covers the whole manager and not just the chunk in use.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"create", [&] { em.CreateEntity<Velocity>(); }},
        {"destroy", [&] { em.DestroyEntity(other); }},
        {"add", [&] { em.AddComponent<Marker>(other); }},
        {"remove", [&] { em.RemoveComponent<Velocity>(other); }},
        {"instantiate", [&] { em.Instantiate(other); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        EXPECT_THROW(em.Query().ForEach([&](const Position&) { change(); }), EcsError);
        EXPECT_THROW(em.Query().WithAll<Position>().Build().ForEachChunk([&](ArchetypeChunk, int, const ChunkMask&) { change(); }),
                     EcsError);
        // There is no Complete call here, so the error has to reach the calling thread within this
        // statement.
        EXPECT_THROW(em.Query().ScheduleParallel([&](const Position&) { change(); }), EcsError);
    }
    // Fifteen attempts have failed by now, and none may leave a trace: no extra entity, no lost
    // Velocity, no added Marker. The AddComponent that follows also proves that an exception
    // leaving a callback ends the iteration, since it would throw otherwise.
    EXPECT_EQ(em.EntityCount(), 2);
    EXPECT_TRUE(em.HasComponent<Velocity>(other));
    EXPECT_FALSE(em.HasComponent<Marker>(other));
    em.AddComponent<Marker>(e);  // allowed again once iteration is over
    EXPECT_TRUE(em.HasComponent<Marker>(e));
}

}  // namespace
}  // namespace Velmora::Ecs::Test
