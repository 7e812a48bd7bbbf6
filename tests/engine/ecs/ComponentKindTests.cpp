// What each kind of component means for storage: tags take no memory, enableable components keep
// a bit per entity that follows the entity wherever it moves, managed components are real C++
// objects whose constructions and destructions balance, and every column honours its alignment.
#include <gtest/gtest.h>

#include <cstdint>

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

// Drives an EntityManager through creation, toggling, structural changes and teardown, then
// compares what it reports about each component with where and how the data is stored. Each test
// builds its own EntityManager, while the static counter Tracked::Live outlasts them and has to be
// back at zero between uses. Two templates run one body over several component types: the toggling
// check for a value and a tag, the alignment check for growing alignments. The move tests identify
// an entity by its number in a creation-order vector and derive the expected bits or text from
// that number.
TEST(Tags, TakeNoColumnAndNoRoomInTheChunk) {
    struct Heavy : IComponentData { std::byte Bytes[500]; };
    EntityManager em;
    const Entity plain = em.CreateEntity<Heavy>();
    const Entity tagged = em.CreateEntity<Heavy, Marker>();
    const Archetype* archetype = em.ArchetypeOf(tagged);

    EXPECT_TRUE(em.HasComponent<Marker>(tagged));
    EXPECT_EQ(archetype->ColumnStride(archetype->IndexOf(TypeOf<Marker>())), 0u);
    EXPECT_EQ(em.TryComponentPtr(tagged, TypeOf<Marker>()), nullptr);
    EXPECT_EQ(archetype->ChunkCapacity(), em.ArchetypeOf(plain)->ChunkCapacity());
    EXPECT_NO_THROW(em.GetComponentData<Marker>(tagged));
    EXPECT_THROW(em.GetComponentData<Marker>(plain), EcsError);
}

// The enableable value and the enableable tag behave alike.
template <class T>
void ExpectTogglingIsNotAStructuralChange() {
    EntityManager em;
    const Entity e = em.CreateEntity<Position, T>();
    // The 42 is stored before toggling, so the later read shows that disabling leaves the value
    // alone. A tag has no value to set, hence the compile-time branch.
    if constexpr (!std::is_empty_v<T>) em.SetComponentData(e, T(42));
    // Locate returns a pointer, so the record is copied here; otherwise the later comparison could
    // end up reading the same record twice.
    const EntityManager::EntityRecord before = *em.Locate(e);
    ASSERT_TRUE(em.IsComponentEnabled<T>(e)) << "a new component starts enabled";

    // Allowed while a query iterates, which refuses every structural change.
    em.Query().ForEach([&](Entity visited, const Position&) { em.SetComponentEnabled<T>(visited, false); });
    EXPECT_FALSE(em.IsComponentEnabled<T>(e));
    EXPECT_TRUE(em.HasComponent<T>(e)) << "a disabled component is still present";
    EXPECT_EQ(em.Locate(e)->InChunk, before.InChunk);
    EXPECT_EQ(em.Locate(e)->IndexInChunk, before.IndexInChunk);
    if constexpr (!std::is_empty_v<T>) {
        EXPECT_EQ(em.GetComponentData<T>(e).Value, 42);
    }

    em.SetComponentEnabled<T>(e, true);
    EXPECT_TRUE(em.IsComponentEnabled<T>(e));
}

TEST(Enableable, TogglingKeepsTheEntityInPlace) {
    {
        // The trace lasts until its block closes, so each call has a block of its own and a
        // failure names just one kind.
        SCOPED_TRACE("enableable value");
        ExpectTogglingIsNotAStructuralChange<Health>();
    }
    {
        SCOPED_TRACE("enableable tag");
        ExpectTogglingIsNotAStructuralChange<Stunned>();
    }
}

TEST(Enableable, ToggleOfAMissingOrPlainComponentFailsNamingIt) {
    EntityManager em;
    const Entity e = em.CreateEntity<Position>();
    // The message is examined as well as the type, which EXPECT_THROW cannot do. It has to contain
    // both the component name and the entity's text.
    try {
        em.SetComponentEnabled<Health>(e, false);
        FAIL() << "expected an EcsError";
    } catch (const EcsError& error) {
        EXPECT_NE(std::string(error.what()).find("Health"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(e.ToString()), std::string::npos) << error.what();
    }
    // Position is not enableable, so it is passed as a runtime TypeIndex.
    EXPECT_THROW(em.SetComponentEnabled(e, TypeOf<Position>(), false), EcsError);
    // Asking for the bit of an absent component throws too; it does not answer false.
    EXPECT_THROW(em.IsComponentEnabled<Stunned>(e), EcsError);
}

// Ten entities with both enableable components, each with its own pattern of bits; then they are
// moved between archetypes, some of them out of the chunk, and the bits must follow.
TEST(Enableable, BitsFollowTheirEntityThroughEveryMove) {
    EntityManager em;
    std::vector<Entity> entities;
    // Together the two patterns give all four combinations: entity 0 has both bits on, 1 neither,
    // 2 only Health, 3 only Stunned. A bit taken from the wrong neighbour therefore tends to show.
    auto healthOn = [](int i) { return i % 2 == 0; };
    auto stunnedOn = [](int i) { return i % 3 == 0; };
    for (int i = 0; i < 10; ++i) {
        const Entity e = em.CreateEntity<Health, Stunned>();
        em.SetComponentEnabled<Health>(e, healthOn(i));
        em.SetComponentEnabled<Stunned>(e, stunnedOn(i));
        entities.push_back(e);
    }
    auto expectBits = [&](const char* after) {
        SCOPED_TRACE(after);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(em.IsComponentEnabled<Health>(entities[size_t(i)]), healthOn(i)) << "entity " << i;
            EXPECT_EQ(em.IsComponentEnabled<Stunned>(entities[size_t(i)]), stunnedOn(i)) << "entity " << i;
        }
    };

    // Each departure also shifts an entity that stays: when 1 leaves a chunk holding 0 to 9,
    // entity 9 drops into its slot, and its bits have to move with it.
    for (int i : {1, 4, 6}) em.AddComponent<Marker>(entities[size_t(i)]);
    expectBits("adding a tag to some");
    for (int i : {0, 9}) em.AddComponent<Position>(entities[size_t(i)]);
    expectBits("adding a value to others");
    // Entities 4 and 9 return to the first archetype, while 1 and 6 keep Marker and 0 keeps
    // Position.
    em.RemoveComponent<Marker>(entities[4]);
    em.RemoveComponent<Position>(entities[9]);
    expectBits("moving some back");
    // The entities now start from three different archetypes, so this covers moves from each of
    // them.
    for (Entity e : entities) em.AddComponent<Velocity>(e);
    expectBits("moving every one");

    em.RemoveComponent<Stunned>(entities[3]);
    EXPECT_FALSE(em.HasComponent<Stunned>(entities[3]));
    // Entity 3 had Health off and Stunned on, so losing Stunned must still leave Health off.
    EXPECT_EQ(em.IsComponentEnabled<Health>(entities[3]), healthOn(3)) << "the other bit of the entity is kept";
    em.AddComponent<Stunned>(entities[3]);
    EXPECT_TRUE(em.IsComponentEnabled<Stunned>(entities[3])) << "an added component starts enabled";
}

// Label(7) gives "n7", so an object that ended up with the wrong entity is recognised by its text.
std::string Label(int i) {
    std::string text = "n";
    text += std::to_string(i);
    return text;
}

// Managed components: every object constructed, copied or moved is destroyed exactly once, and
// each entity keeps its own object through moves, removals, copies and teardown.
TEST(Managed, ObjectsAreConstructedAndDestroyedInBalance) {
    // The counter is static, so the totals below hold only if nothing is alive at the start.
    ASSERT_EQ(Tracked::Live, 0);
    {
        EntityManager em;
        std::vector<Entity> entities;
        for (int i = 0; i < 300; ++i) {
            const Entity e = em.CreateEntity<Position>();
            // The temporary dies at the end of this statement, so only the stored object still
            // counts in Live.
            em.AddComponentObject(e, Tracked(Label(i)));
            entities.push_back(e);
        }
        EXPECT_EQ(Tracked::Live, 300);

        for (int i = 0; i < 300; i += 3) em.AddComponent<Velocity>(entities[size_t(i)]);
        for (int i = 0; i < 300; i += 6) em.RemoveComponent<Velocity>(entities[size_t(i)]);
        // This destroys 75 entities: 1, 5, 9 and so on up to 297. Some of them carry Velocity by
        // now, so objects are destroyed in more than one archetype.
        for (int i = 1; i < 300; i += 4) em.DestroyEntity(entities[size_t(i)]);
        // Entity 2 stays alive and loses just its object, which leaves 300 - 75 - 1 = 224 objects.
        em.RemoveComponent<Tracked>(entities[2]);
        int expectedLive = 0;
        for (int i = 0; i < 300; ++i) {
            const Entity e = entities[size_t(i)];
            if (i % 4 == 1 || i == 2) continue;
            ++expectedLive;
            EXPECT_EQ(em.GetComponentObject<Tracked>(e).Text, Label(i));
        }
        EXPECT_EQ(Tracked::Live, expectedLive);

        em.GetComponentObject<Tracked>(entities[0]).Text = "changed";
        const Entity copy = em.Instantiate(entities[0]);
        EXPECT_EQ(em.GetComponentObject<Tracked>(copy).Text, "changed");
        em.GetComponentObject<Tracked>(copy).Text = "copy";
        EXPECT_EQ(em.GetComponentObject<Tracked>(entities[0]).Text, "changed") << "the copy is its own object";
        EXPECT_EQ(Tracked::Live, expectedLive + 1);

        // Entity 3 survived the destruction above, since 3 % 4 is 3, and still has its object. The
        // old object must be destroyed as the new one comes in, or Live would rise by one.
        em.AddComponentObject(entities[3], Tracked("replaced"));
        EXPECT_EQ(em.GetComponentObject<Tracked>(entities[3]).Text, "replaced");
        EXPECT_EQ(Tracked::Live, expectedLive + 1) << "adding a present managed component replaces it";
    }
    EXPECT_EQ(Tracked::Live, 0) << "world teardown destroys the rest";
}

// sizeof is rounded up to a multiple of the alignment, so Aligned<256> takes 256 bytes for its 16
// bytes of floats. With that stride, an aligned first element keeps the following ones aligned.
template <size_t Align>
struct alignas(Align) Aligned : IComponentData {
    float Values[4];
};

template <class T>
void ExpectAlignedColumns() {
    EntityManager em;
    std::vector<Entity> entities;
    // A small component first, so that the column does not start where the chunk does.
    em.CreateEntities(std::vector{TypeOf<Velocity>(), TypeOf<T>()}, 300, &entities);
    for (Entity e : entities) {
        const auto address = reinterpret_cast<uintptr_t>(em.TryComponentPtr(e, TypeOf<T>()));
        ASSERT_EQ(address % alignof(T), 0u) << e.ToString();
    }
}

TEST(Columns, HonourTheAlignmentOfTheirType) {
    ExpectAlignedColumns<Aligned<16>>();
    ExpectAlignedColumns<Aligned<32>>();
    ExpectAlignedColumns<Aligned<64>>();
    ExpectAlignedColumns<Aligned<128>>();
    ExpectAlignedColumns<Aligned<256>>();
}

}  // namespace
}  // namespace Velmora::Ecs::Test
