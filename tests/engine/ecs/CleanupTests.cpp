// Cleanup components: destroying an entity that has them strips everything else and leaves its
// remains for the systems that finish it; removing its last cleanup component frees it.
#include <gtest/gtest.h>

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

// An entity carrying one of each kind, two cleanup components among them.
struct Doomed {
    EntityManager em;
    Entity e;

    // Adds the buffer and the managed object after the other components, and gives LastWords the
    // value 12 that later tests look for in the remains.
    Doomed() {
        e = em.CreateEntity<Position, Health, Marker, LastWords, Mourned>();
        em.SetComponentData(e, LastWords(12));
        em.AddBuffer<Hit>(e).Add(Hit(1));
        em.AddComponentObject(e, Tracked("gone with the rest"));
    }
};

TEST(Cleanup, DestroyingStripsEverythingButTheCleanupComponents) {
    // Counted before the entity is made, so an equal count afterwards shows that its managed
    // object is gone.
    const int liveBefore = Tracked::Live;
    Doomed d;
    d.em.DestroyEntity(d.e);

    EXPECT_TRUE(d.em.Exists(d.e));
    for (TypeIndex type : {TypeOf<Position>(), TypeOf<Health>(), TypeOf<Marker>(), TypeOf<Hit>(), TypeOf<Tracked>()})
        EXPECT_FALSE(d.em.HasComponent(d.e, type)) << TypeManager::GetInfo(type).Name;
    EXPECT_EQ(Tracked::Live, liveBefore) << "the managed object was destroyed";
    EXPECT_TRUE(d.em.HasComponent<Mourned>(d.e));
    EXPECT_EQ(d.em.GetComponentData<LastWords>(d.e).Value, 12);
}

// Both entities have LastWords, but only the destroyed one has lost Position, so asking for the
// cleanup component together with an absent ordinary one picks out the remains.
TEST(Cleanup, RemainsAreFoundByTheirCleanupComponentsAndAbsentOnes) {
    Doomed d;
    const Entity alive = d.em.CreateEntity<Position, LastWords>();
    d.em.DestroyEntity(d.e);

    auto select = [&](EntityQueryDesc desc) { return Sorted(d.em.CreateEntityQuery(std::move(desc)).ToEntityArray()); };
    EXPECT_EQ(select(EntityQueryDesc().WithAll<LastWords>()), Sorted({d.e, alive}));
    EXPECT_EQ(select(EntityQueryDesc().WithAll<LastWords>().WithAbsent<Position>()), std::vector{d.e});
    EXPECT_EQ(select(EntityQueryDesc().WithAll<Mourned>().WithNone<Health>()), std::vector{d.e});
    EXPECT_EQ(select(EntityQueryDesc().WithAll<Position>()), std::vector{alive});
}

TEST(Cleanup, RemovingTheLastCleanupComponentFreesTheRemains) {
    Doomed d;
    d.em.DestroyEntity(d.e);
    // Remains still count as an entity, so this is read after the destroy and drops by one only
    // when Mourned, the second of the two, is removed.
    const int count = d.em.EntityCount();

    d.em.RemoveComponent<LastWords>(d.e);
    EXPECT_TRUE(d.em.Exists(d.e)) << "one cleanup component is still there";
    d.em.RemoveComponent<Mourned>(d.e);
    EXPECT_FALSE(d.em.Exists(d.e));
    EXPECT_EQ(d.em.EntityCount(), count - 1);

    // The new entity takes the same slot index, so the old handle can be told apart only by the
    // rest of its value.
    const Entity reuse = d.em.CreateEntity<Position>();
    EXPECT_EQ(reuse.Index, d.e.Index);
    EXPECT_FALSE(d.em.Exists(d.e)) << "the freed handle does not match the slot's next entity";
}

TEST(Cleanup, DestroyingRemainsAgainChangesNothing) {
    Doomed d;
    d.em.DestroyEntity(d.e);
    const std::string before = d.em.Describe(d.e);
    d.em.DestroyEntity(d.e);
    // The same handle listed twice in one batch must leave the remains as they are too.
    d.em.DestroyEntities(std::vector{d.e, d.e});
    EXPECT_TRUE(d.em.Exists(d.e));
    EXPECT_EQ(d.em.Describe(d.e), before);
    EXPECT_EQ(d.em.GetComponentData<LastWords>(d.e).Value, 12);
}

// The refused add must leave no trace: it throws and the component is still missing.
TEST(Cleanup, RemainsTakeOnlyCleanupComponents) {
    Doomed d;
    d.em.DestroyEntity(d.e);
    EXPECT_THROW(d.em.AddComponent<Velocity>(d.e), EcsError);
    EXPECT_FALSE(d.em.HasComponent<Velocity>(d.e));
}

TEST(Cleanup, AnEntityWithoutCleanupComponentsIsFreedAtOnce) {
    EntityManager em;
    const Entity e = em.CreateEntity<Position, Health>();
    em.DestroyEntity(e);
    EXPECT_FALSE(em.Exists(e));
    EXPECT_EQ(em.EntityCount(), 0);
}

TEST(Cleanup, CleanupBuffersKeepTheirElementsInTheRemains) {
    EntityManager em;
    const Entity e = em.CreateEntity<Position>();
    auto lines = em.AddBuffer<Obituary>(e);
    for (int i = 0; i < 20; ++i) lines.Add(Obituary(i));
    em.DestroyEntity(e);
    ASSERT_TRUE(em.Exists(e));
    EXPECT_FALSE(em.HasComponent<Position>(e));
    // Fetched anew rather than reusing lines, which was taken before the destroy changed the
    // entity's set of components.
    const auto kept = em.GetBuffer<Obituary>(e);
    ASSERT_EQ(kept.Length(), 20);
    EXPECT_EQ(kept[19].Line, 19);
    // Obituary is the only cleanup component here, so removing it frees the entity.
    em.RemoveComponent<Obituary>(e);
    EXPECT_FALSE(em.Exists(e));
}

// Destroying the root reaches each entity in its group, and each then follows its own rule: root
// and plain have no cleanup component and are freed, keeper loses Position but stays with
// LastWords.
TEST(Cleanup, GroupMembersWithCleanupStayAsRemainsWhileTheOthersGo) {
    EntityManager em;
    const Entity root = em.CreateEntity<Position>();
    const Entity keeper = em.CreateEntity<Position, LastWords>();
    const Entity plain = em.CreateEntity<Position>();
    auto links = em.AddBuffer<LinkedEntityGroup>(root);
    for (Entity e : {root, keeper, plain}) links.Add(LinkedEntityGroup{{}, e});

    em.DestroyEntity(root);
    EXPECT_FALSE(em.Exists(root));
    EXPECT_FALSE(em.Exists(plain));
    ASSERT_TRUE(em.Exists(keeper));
    EXPECT_FALSE(em.HasComponent<Position>(keeper));
    EXPECT_TRUE(em.HasComponent<LastWords>(keeper));
}

}  // namespace
}  // namespace Velmora::Ecs::Test
