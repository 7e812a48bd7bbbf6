// Dynamic buffers: elements live inside the chunk up to the inline capacity and on the heap past
// it, and either way they travel with their entity and are copied deeply.
#include <gtest/gtest.h>

#include <cstdint>

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

struct Plain : IBufferElementData { int Value = 0; };  // default inline capacity
struct alignas(16) Wide : IBufferElementData {
    static constexpr int InternalBufferCapacity = 2;
    float Lanes[4];
};

std::vector<int> Amounts(DynamicBuffer<Hit> buffer) {
    std::vector<int> amounts;
    for (const Hit& hit : buffer) amounts.push_back(hit.Amount);
    return amounts;
}

std::vector<int> Range(int from, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(from + i);
    return values;
}

void Fill(DynamicBuffer<Hit> buffer, int from, int count) {
    for (int i = 0; i < count; ++i) buffer.Add(Hit(from + i));
}

TEST(Buffers, StayInlineUpToTheirCapacityThenMoveToTheHeap) {
    EntityManager em;
    const Entity e = em.CreateEntity();
    auto hits = em.AddBuffer<Hit>(e);
    EXPECT_EQ(hits.Capacity(), 4);
    Fill(hits, 0, 4);
    EXPECT_FALSE(hits.IsOnHeap());
    hits.Add(Hit(4));
    EXPECT_TRUE(hits.IsOnHeap());
    EXPECT_GE(hits.Capacity(), 5);
    EXPECT_EQ(Amounts(em.GetBuffer<Hit>(e)), Range(0, 5));

    auto plain = em.AddBuffer<Plain>(e);
    EXPECT_EQ(plain.Capacity(), 8) << "the default inline capacity";
    for (int i = 0; i < 8; ++i) plain.Add(Plain{});
    EXPECT_FALSE(plain.IsOnHeap());
}

TEST(Buffers, EditingKeepsTheElementsInOrder) {
    EntityManager em;
    const Entity e = em.CreateEntity<Hit>();
    auto hits = em.GetBuffer<Hit>(e);
    const std::vector<Hit> batch{Hit(10), Hit(11), Hit(12)};
    hits.AddRange(batch);
    Fill(hits, 13, 3);
    hits.RemoveAt(1);
    EXPECT_EQ(Amounts(hits), (std::vector{10, 12, 13, 14, 15}));
    hits.RemoveAt(4);
    hits.RemoveAt(0);
    EXPECT_EQ(Amounts(hits), (std::vector{12, 13, 14}));
    hits.Clear();
    EXPECT_TRUE(hits.IsEmpty());
    hits.Reserve(20);
    EXPECT_TRUE(hits.IsOnHeap());
    EXPECT_GE(hits.Capacity(), 20);
    hits.ResizeUninitialized(3);
    EXPECT_EQ(hits.Length(), 3);
}

// Six entities, half with buffers that have outgrown the chunk, moved and removed: each buffer
// must stay with its entity (and the sanitizer build checks that no heap block is lost or freed
// twice on the way).
TEST(Buffers, TravelWithTheirEntityThroughMovesAndRemovals) {
    EntityManager em;
    std::vector<Entity> entities;
    auto lengthOf = [](int i) { return i % 2 == 0 ? 3 : 9; };  // odd ones live on the heap
    for (int i = 0; i < 6; ++i) {
        const Entity e = em.CreateEntity<Position>();
        Fill(em.AddBuffer<Hit>(e), i * 100, lengthOf(i));
        entities.push_back(e);
    }
    em.AddComponent<Velocity>(entities[1]);
    em.AddComponent<Velocity>(entities[2]);
    em.DestroyEntity(entities[0]);  // the last of the chunk moves into its place
    em.RemoveComponent<Position>(entities[3]);
    em.AddComponent<Marker>(entities[1]);

    for (int i = 1; i < 6; ++i) {
        const auto buffer = em.GetBuffer<Hit>(entities[size_t(i)]);
        EXPECT_EQ(Amounts(buffer), Range(i * 100, lengthOf(i))) << "entity " << i;
        EXPECT_EQ(buffer.IsOnHeap(), lengthOf(i) > 4) << "entity " << i;
    }

    em.RemoveComponent<Hit>(entities[5]);
    EXPECT_FALSE(em.HasComponent<Hit>(entities[5]));
    em.AddBuffer<Hit>(entities[5]);
    EXPECT_TRUE(em.GetBuffer<Hit>(entities[5]).IsEmpty()) << "a re-added buffer starts empty";
}

TEST(Buffers, ACopyIsDeep) {
    for (int length : {2, 7}) {
        SCOPED_TRACE(length > 4 ? "on the heap" : "inline");
        EntityManager em;
        const Entity source = em.CreateEntity<Position>();
        Fill(em.AddBuffer<Hit>(source), 0, length);
        const Entity copy = em.Instantiate(source);

        em.GetBuffer<Hit>(copy)[0].Amount = 99;
        em.GetBuffer<Hit>(copy).Add(Hit(50));
        EXPECT_EQ(Amounts(em.GetBuffer<Hit>(source)), Range(0, length));
        EXPECT_EQ(em.GetBuffer<Hit>(copy).Length(), length + 1);
        EXPECT_EQ(em.GetBuffer<Hit>(copy)[0].Amount, 99);
    }
}

// Copies made many at once keep their heap elements in blocks shared between copies; each copy
// must still own its elements as a copy made on its own does.
TEST(Buffers, CopiesMadeAtOnceOwnTheirElements) {
    EntityManager em;
    const Entity source = em.CreateEntity<Position>();
    Fill(em.AddBuffer<Hit>(source), 0, 7);
    const Entity single = em.Instantiate(source);
    std::vector<Entity> copies;
    em.Instantiate(source, 600, copies);  // more copies than one shared block holds

    for (Entity copy : copies) {
        ASSERT_EQ(Amounts(em.GetBuffer<Hit>(copy)), Range(0, 7));
        ASSERT_EQ(em.GetBuffer<Hit>(copy).Capacity(), em.GetBuffer<Hit>(single).Capacity());
    }
    Fill(em.GetBuffer<Hit>(copies[0]), 7, 20);  // outgrows its slice
    em.GetBuffer<Hit>(copies[1])[6].Amount = 99;
    em.GetBuffer<Hit>(copies[2]).Clear();
    em.GetBuffer<Hit>(copies[2]).Add(Hit(5));
    em.RemoveComponent<Position>(copies[3]);  // moves the buffer to another archetype
    std::vector<Entity> dying;
    for (size_t i = 4; i < copies.size(); i += 3) dying.push_back(copies[i]);
    em.DestroyEntities(dying);

    EXPECT_EQ(Amounts(em.GetBuffer<Hit>(copies[0])), Range(0, 27));
    EXPECT_EQ(em.GetBuffer<Hit>(copies[1])[6].Amount, 99);
    EXPECT_EQ(Amounts(em.GetBuffer<Hit>(copies[2])), std::vector{5});
    EXPECT_EQ(Amounts(em.GetBuffer<Hit>(copies[3])), Range(0, 7));
    for (size_t i = 5; i < copies.size(); ++i) {
        if ((i - 4) % 3 != 0) {
            ASSERT_EQ(Amounts(em.GetBuffer<Hit>(copies[i])), Range(0, 7)) << i;
        }
    }
    EXPECT_EQ(Amounts(em.GetBuffer<Hit>(source)), Range(0, 7));
}

TEST(Buffers, IterationHandsOutEachEntitysOwnBuffer) {
    EntityManager em;
    std::vector<Entity> entities;
    for (int i = 0; i < 200; ++i) {
        const Entity e = em.CreateEntity<Health>();
        em.SetComponentData(e, Health(i));
        em.AddBuffer<Hit>(e);
        entities.push_back(e);
    }
    em.Query().ForEach([](const Health& health, DynamicBuffer<Hit> hits) { Fill(hits, health.Value, health.Value % 7); });
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Amounts(em.GetBuffer<Hit>(entities[size_t(i)])), Range(i, i % 7)) << i;
}

TEST(Buffers, ElementsKeepTheirAlignmentInlineAndOnTheHeap) {
    EntityManager em;
    std::vector<Entity> entities;
    em.CreateEntities(std::vector{TypeOf<Velocity>(), TypeOf<Wide>()}, 50, &entities);
    for (size_t i = 0; i < entities.size(); ++i) {
        auto buffer = em.GetBuffer<Wide>(entities[i]);
        for (size_t n = 0; n < i % 5; ++n) buffer.Add(Wide{});
        EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.Data()) % alignof(Wide), 0u) << i;
    }
}

}  // namespace
}  // namespace Velmora::Ecs::Test
