// Entities and their storage: handles, chunks, the order of entities inside them, and the
// bookkeeping that keeps every handle pointing at its own data while entities move around.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

// Checks that a handle leads to its own entity and to no other while slots are reused, chunks fill
// and empty, and entities change places. The tests read storage through ChunkContents, which lists
// the chunks of an entity's archetype in order, and compare it with the order of creation. Removal
// is followed at two levels: the last entity of a chunk fills a hole in it, and the last chunk of
// an archetype fills the place of an emptied one. SixInAChunk supplies a small world with
// recognisable data for the first level. The closing test mixes all these operations at random and
// mirrors each in a simple model.
TEST(Entities, StaleHandleNeverMatchesTheEntityReusingItsSlot) {
    EntityManager em;
    const Entity first = em.CreateEntity<Position>();
    em.DestroyEntity(first);
    const Entity second = em.CreateEntity<Position>();
    em.SetComponentData(second, Position(7, 7));

    // The rest depends on this: with a different Index the two handles would differ anyway, and
    // the version would not be tested.
    ASSERT_EQ(second.Index, first.Index) << "the freed slot is reused";
    EXPECT_NE(second, first);
    EXPECT_FALSE(em.Exists(first));
    // Through a stale handle the queries Exists and HasComponent answer false, while the calls
    // that read, write or change the entity throw.
    EXPECT_FALSE(em.HasComponent<Position>(first));
    EXPECT_THROW(em.GetComponentData<Position>(first), EcsError);
    EXPECT_THROW(em.SetComponentData(first, Position(1, 1)), EcsError);
    EXPECT_THROW(em.AddComponent<Velocity>(first), EcsError);
    EXPECT_THROW(em.RemoveComponent<Position>(first), EcsError);
    EXPECT_THROW(em.DestroyEntity(first), EcsError);

    EXPECT_TRUE(em.Exists(second));
    EXPECT_EQ(em.GetComponentData<Position>(second).X, 7) << "the stale handle wrote nothing";
    EXPECT_EQ(em.EntityCount(), 1);
}

TEST(Entities, EveryReuseOfASlotGetsANewVersion) {
    EntityManager em;
    // One handle to begin with and five rounds of destroying and creating give six handles for the
    // same slot, of which just the last is alive.
    std::vector<Entity> handles{em.CreateEntity()};
    for (int i = 0; i < 5; ++i) {
        em.DestroyEntity(handles.back());
        handles.push_back(em.CreateEntity());
    }
    for (size_t i = 0; i + 1 < handles.size(); ++i) {
        EXPECT_EQ(handles[i].Index, handles.back().Index);
        EXPECT_FALSE(em.Exists(handles[i])) << handles[i].ToString();
    }
    // The handles share one Index, so their sorted order rests on the version. A vector that is
    // already sorted means that each version is greater than the one before.
    EXPECT_EQ(Sorted(handles), handles) << "versions only grow";
    EXPECT_TRUE(em.Exists(handles.back()));
}

TEST(Entities, HandlesThatWereNeverCreatedDoNotExist) {
    EntityManager em;
    const Entity real = em.CreateEntity<Position>();
    EXPECT_FALSE(real.IsNull());
    // The cases are the null handle, a live slot with a version not yet given out, the slot just
    // after the last one used, a negative index and an index far beyond the storage. None may
    // throw or read out of bounds.
    for (Entity e : {Entity::Null(), Entity{real.Index, real.Version + 1}, Entity{real.Index + 1, 1}, Entity{-1, 1},
                     Entity{1 << 20, 1}}) {
        EXPECT_FALSE(em.Exists(e)) << e.ToString();
        EXPECT_FALSE(em.HasComponent<Position>(e)) << e.ToString();
        EXPECT_EQ(em.TryComponentPtr(e, TypeOf<Position>()), nullptr) << e.ToString();
    }
}

TEST(Chunks, HoldAtMostTheirMaximumAndFewerWhenEntitiesAreLarge) {
    struct Bulky : IComponentData { std::byte Bytes[12000]; };
    EntityManager em;
    const int small = em.ArchetypeOf(em.CreateEntity<Position>())->ChunkCapacity();
    const int large = em.ArchetypeOf(em.CreateEntity<Position, Bulky>())->ChunkCapacity();
    // With small entities the entity limit decides the capacity; with Bulky the byte budget does.
    EXPECT_EQ(small, Chunk::MaxEntities);
    EXPECT_GE(large, 1);
    // Bulky alone takes 12000 bytes per entity, so its column by itself must fit the target size.
    EXPECT_LE(large * int(sizeof(Bulky)), int(Chunk::TargetBytes));
}

TEST(Chunks, StoreEachComponentAsItsOwnArray) {
    EntityManager em;
    std::vector<Entity> entities;
    em.CreateEntities(std::vector{TypeOf<Position>(), TypeOf<Velocity>()}, 10, &entities);
    const int capacity = em.ArchetypeOf(entities[0])->ChunkCapacity();
    // The pointers are cast to bytes so that the differences below are in bytes and can be
    // compared with sizeof.
    auto address = [&](Entity e, TypeIndex type) { return static_cast<std::byte*>(em.TryComponentPtr(e, type)); };
    for (size_t i = 1; i < entities.size(); ++i) {
        EXPECT_EQ(address(entities[i], TypeOf<Position>()) - address(entities[i - 1], TypeOf<Position>()),
                  ptrdiff_t(sizeof(Position)));
        EXPECT_EQ(address(entities[i], TypeOf<Velocity>()) - address(entities[i - 1], TypeOf<Velocity>()),
                  ptrdiff_t(sizeof(Velocity)));
    }
    // Which column comes first is left open, hence the absolute distance. Whichever it is, it
    // spans at least the capacity times the smaller of the two element sizes.
    const ptrdiff_t apart = std::abs(address(entities[0], TypeOf<Velocity>()) - address(entities[0], TypeOf<Position>()));
    EXPECT_GE(apart, ptrdiff_t(std::min(sizeof(Position), sizeof(Velocity))) * capacity)
        << "a whole column lies between one entity's two components";
}

TEST(Chunks, IterationVisitsChunksInOrderThenEntitiesInOrder) {
    EntityManager em;
    std::vector<Entity> created;
    constexpr int n = Chunk::MaxEntities;
    // This fills two chunks and puts the remaining 44 entities in a third, so both full and partly
    // filled chunks are visited.
    em.CreateEntities(std::vector{TypeOf<Position>()}, 2 * n + 44, &created);

    const auto chunks = ChunkContents(em, created[0]);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0], std::vector(created.begin(), created.begin() + n));
    EXPECT_EQ(chunks[1], std::vector(created.begin() + n, created.begin() + 2 * n));
    EXPECT_EQ(chunks[2], std::vector(created.begin() + 2 * n, created.end()));
    // The query's array and ForEach must both give the same order as the chunks, which here is the
    // order of creation.
    EXPECT_EQ(em.CreateEntityQuery(EntityQueryDesc().WithAll<Position>()).ToEntityArray(), created);

    std::vector<Entity> visited;
    em.Query().ForEach([&](Entity e, const Position&) { visited.push_back(e); });
    EXPECT_EQ(visited, created);
}

// Six entities in one chunk, each carrying its number as a value and an enabled bit that is on
// for odd numbers only; the tests take one out and check where the others are.
struct SixInAChunk {
    EntityManager em;
    std::vector<Entity> entities;

    // Entity 3, for example, gets X = 3, Health 30 and an enabled bit, while entity 4 gets X = 4,
    // Health 40 and a disabled one. Mixing up two neighbours thus shows in the bit as well as in
    // the values.
    SixInAChunk() {
        for (int i = 0; i < 6; ++i) {
            const Entity e = em.CreateEntity<Position, Health>();
            em.SetComponentData(e, Position(float(i), 0));
            em.SetComponentData(e, Health(i * 10));
            em.SetComponentEnabled<Health>(e, i % 2 == 1);
            entities.push_back(e);
        }
    }

    // Skips the entity that is gone or has lost a component. Entity::Null() equals none of the
    // six, so passing it checks them all.
    void ExpectEachEntityKeepsItsOwnData(Entity except) const {
        for (int i = 0; i < 6; ++i) {
            const Entity e = entities[size_t(i)];
            if (e == except) continue;
            SCOPED_TRACE("entity " + std::to_string(i));
            ASSERT_TRUE(em.Exists(e));
            EXPECT_EQ(em.GetComponentData<Position>(e).X, float(i));
            EXPECT_EQ(em.GetComponentData<Health>(e).Value, i * 10);
            EXPECT_EQ(em.IsComponentEnabled<Health>(e), i % 2 == 1);
        }
    }
};

// With hole 1, entity 5 moves from the end into slot 1, giving 0, 5, 2, 3, 4. With hole 5 the
// leaving entity is itself the last, so nothing moves. Changing components must leave the old
// chunk in the same state as destruction does, because the entity moves to another archetype.
TEST(Chunks, TakingAnEntityOutMovesTheChunksLastEntityIntoTheHole) {
    enum class How { Destroy, RemoveComponent, AddComponent };
    struct Case {
        How how;
        int hole;
        std::vector<int> order;  // the chunk afterwards, by entity number
    };
    const Case cases[] = {
        {How::Destroy, 1, {0, 5, 2, 3, 4}},         {How::Destroy, 0, {5, 1, 2, 3, 4}},
        {How::Destroy, 5, {0, 1, 2, 3, 4}},         {How::RemoveComponent, 2, {0, 1, 5, 3, 4}},
        {How::AddComponent, 3, {0, 1, 2, 5, 4}},    {How::AddComponent, 4, {0, 1, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hole " + std::to_string(c.hole) + ", how " + std::to_string(int(c.how)));
        // Built anew for each case, as the previous one has already changed the order in its
        // chunk.
        SixInAChunk world;
        const Entity leaving = world.entities[size_t(c.hole)];
        switch (c.how) {
            case How::Destroy: world.em.DestroyEntity(leaving); break;
            case How::RemoveComponent: world.em.RemoveComponent<Position>(leaving); break;
            case How::AddComponent: world.em.AddComponent<Marker>(leaving); break;
        }
        std::vector<Entity> expected;
        for (int i : c.order) expected.push_back(world.entities[size_t(i)]);
        // The chunk is looked up through an entity that stayed. The leaving one is either
        // destroyed or in another archetype, whose chunks would be listed instead.
        const auto chunks = ChunkContents(world.em, expected.front());
        ASSERT_EQ(chunks.size(), 1u);
        EXPECT_EQ(chunks[0], expected);
        // Adding Marker keeps Position and Health, so the moved entity must still have its data
        // and is checked too. After the other two operations it no longer has a Position to read.
        world.ExpectEachEntityKeepsItsOwnData(c.how == How::AddComponent ? Entity::Null() : leaving);
    }
}

TEST(Chunks, AChunkWithRoomIsFilledBeforeANewOneOpens) {
    EntityManager em;
    std::vector<Entity> created;
    em.CreateEntities(std::vector{TypeOf<Position>()}, Chunk::MaxEntities, &created);
    // Frees one place in a full chunk. The former last entity takes slot 10, so the free place is
    // at the end, and that is where the refill must appear.
    em.DestroyEntity(created[10]);
    const Entity refill = em.CreateEntity<Position>();
    const auto chunks = ChunkContents(em, refill);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].back(), refill);
}

TEST(Chunks, AnEmptiedChunkIsReleasedAndTheLastChunkTakesItsPlace) {
    EntityManager em;
    std::vector<Entity> created;
    constexpr int n = Chunk::MaxEntities;
    em.CreateEntities(std::vector{TypeOf<Position>()}, 3 * n, &created);
    const std::vector<Entity> first(created.begin(), created.begin() + n);
    const std::vector<Entity> second(created.begin() + n, created.begin() + 2 * n);
    const std::vector<Entity> third(created.begin() + 2 * n, created.end());
    // Created before any chunk is released, so its counts must follow the later changes.
    const EntityQuery query = em.CreateEntityQuery(EntityQueryDesc().WithAll<Position>());

    em.DestroyEntities(first);
    // The chunks do not shift down by one: third, the last, jumps into the place of first, giving
    // third, second.
    EXPECT_EQ(ChunkContents(em, second[0]), (std::vector<std::vector<Entity>>{third, second}));
    EXPECT_EQ(query.CalculateChunkCount(), 2);

    // The loop runs over a copied list of handles, so it is not disturbed by the entities leaving
    // the chunk.
    for (Entity e : third) em.AddComponent<Velocity>(e);  // moving out empties a chunk too
    EXPECT_EQ(ChunkContents(em, second[0]), (std::vector<std::vector<Entity>>{second}));

    em.DestroyEntities(second);
    // These entities now have Velocity as well but still match the query, so they must go too
    // before its counts reach zero.
    em.DestroyEntities(third);
    EXPECT_EQ(query.CalculateChunkCount(), 0);
    EXPECT_EQ(query.CalculateEntityCount(), 0);
}

// Random creations, destructions, component changes and enable toggles checked against a plain
// model after every step: whatever moves inside or between chunks, every handle must still reach
// its own values, bits and buffer.
TEST(EntityManager, RandomStructuralChangesKeepEveryEntityIntact) {
    struct Model {
        // An empty optional means that the entity lacks the component. For hits this differs from
        // an empty vector, which stands for a buffer that is present with no elements.
        std::optional<float> position;
        std::optional<std::pair<int, bool>> health;  // value, enabled
        bool marker = false;
        std::optional<std::vector<int>> hits;
    };
    EntityManager em;
    std::map<Entity, Model> alive;
    // Dead handles are kept to the end, so a handle whose slot has been reused many times is still
    // checked against the current occupant.
    std::vector<Entity> dead;
    // The fixed seed makes each run perform the same operations, so a failing step can be
    // reproduced.
    std::mt19937 rng(1234);
    auto roll = [&](int n) { return int(rng() % uint32_t(n)); };
    // Needs at least one living entity, as roll(0) would divide by zero. The choice of operation
    // below guarantees it.
    auto pick = [&] {
        auto it = alive.begin();
        std::advance(it, roll(int(alive.size())));
        return it;
    };
    // Counts just the entities whose Health is enabled; check compares that with the sum of the
    // model's bits.
    const EntityQuery enabledHealth = em.CreateEntityQuery(EntityQueryDesc().WithAll<Health>());

    auto check = [&](int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        int enabled = 0;
        for (const auto& [e, m] : alive) {
            ASSERT_TRUE(em.Exists(e)) << e.ToString();
            ASSERT_EQ(em.HasComponent<Position>(e), m.position.has_value()) << e.ToString();
            if (m.position) {
                ASSERT_EQ(em.GetComponentData<Position>(e).X, *m.position) << e.ToString();
            }
            ASSERT_EQ(em.HasComponent<Health>(e), m.health.has_value()) << e.ToString();
            if (m.health) {
                ASSERT_EQ(em.GetComponentData<Health>(e).Value, m.health->first) << e.ToString();
                ASSERT_EQ(em.IsComponentEnabled<Health>(e), m.health->second) << e.ToString();
                enabled += m.health->second;
            }
            ASSERT_EQ(em.HasComponent<Marker>(e), m.marker) << e.ToString();
            ASSERT_EQ(em.HasComponent<Hit>(e), m.hits.has_value()) << e.ToString();
            if (m.hits) {
                auto buffer = em.GetBuffer<Hit>(e);
                ASSERT_EQ(size_t(buffer.Length()), m.hits->size()) << e.ToString();
                for (int i = 0; i < buffer.Length(); ++i) ASSERT_EQ(buffer[i].Amount, (*m.hits)[size_t(i)]) << e.ToString();
            }
        }
        for (Entity e : dead) ASSERT_FALSE(em.Exists(e)) << e.ToString();
        ASSERT_EQ(em.EntityCount(), int(alive.size()));
        ASSERT_EQ(enabledHealth.CalculateEntityCount(), enabled);
    };

    int next = 0;
    for (int step = 0; step < 4000; ++step) {
        // Below 50 entities the step always creates one. Above that, two of the eight outcomes
        // create and one destroys, so the world tends to grow.
        const int op = alive.size() < 50 ? 0 : roll(8);
        if (op == 0 || op == 1) {
            const Entity e = em.CreateEntity<Position, Health>();
            em.SetComponentData(e, Position(float(next), 0));
            em.SetComponentData(e, Health(next));
            // The true is the bit that a new Health starts with; nothing has set it explicitly.
            alive[e] = Model{float(next), std::pair{next, true}, false, std::nullopt};
            ++next;
        } else if (op == 2) {
            auto it = pick();
            em.DestroyEntity(it->first);
            // The handle must be saved before the erase, which invalidates the iterator.
            dead.push_back(it->first);
            alive.erase(it);
        } else if (op == 3) {
            auto it = pick();
            if (it->second.marker) em.RemoveComponent<Marker>(it->first);
            else em.AddComponent<Marker>(it->first);
            it->second.marker = !it->second.marker;
        } else if (op == 4) {
            auto it = pick();
            if (it->second.position) {
                em.RemoveComponent<Position>(it->first);
                it->second.position.reset();
            } else {
                // Created entities get values from zero upwards, so a negative one cannot be
                // mistaken for the position of another entity's creation.
                em.AddComponentData(it->first, Position(float(-step), 0));
                it->second.position = float(-step);
            }
        } else if (op == 5) {
            auto it = pick();
            if (!it->second.health) continue;
            const bool on = roll(2) == 0;
            em.SetComponentEnabled<Health>(it->first, on);
            it->second.health->second = on;
        } else if (op == 6) {
            auto it = pick();
            if (!it->second.hits) {
                em.AddBuffer<Hit>(it->first);
                it->second.hits.emplace();
            }
            // Up to six elements are added at a time, and the same entity may be picked again, so
            // buffers can outgrow the declared internal capacity of 4.
            const int count = roll(7);
            // Fetched after a possible AddBuffer, because adding the buffer changes the entity's
            // archetype and so its place.
            auto buffer = em.GetBuffer<Hit>(it->first);
            for (int i = 0; i < count; ++i) {
                // At most six are added, so i stays below 10 and the amounts never repeat: step 57
                // gives 570, 571 and so on.
                buffer.Add(Hit(step * 10 + i));
                it->second.hits->push_back(step * 10 + i);
            }
        } else {
            auto it = pick();
            if (it->second.health) {
                em.RemoveComponent<Health>(it->first);
                it->second.health.reset();
            } else {
                em.AddComponentData(it->first, Health(step));
                // A Health added again starts enabled, even if it was disabled when it was
                // removed.
                it->second.health = std::pair{step, true};
            }
        }
        if (step % 50 == 0 || step == 3999) {
            check(step);
            // A failed ASSERT inside check leaves just the lambda, so the test has to stop the
            // loop itself.
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace Velmora::Ecs::Test
