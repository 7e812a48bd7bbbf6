// Singletons: components held by exactly one entity, read and written without naming it; any
// other count is an error that says which type was asked for.
#include <gtest/gtest.h>

#include <functional>

#include "EcsTestTypes.h"

namespace Velmora::Ecs::Test {
namespace {

// The constructors allow GameClock(2.5f) without braces for the empty base. Wave has none, so it
// is written as an aggregate, Wave{{}, 40}.
struct GameClock : IComponentData {
    float Elapsed = 0;
    GameClock() = default;
    explicit GameClock(float elapsed) : Elapsed(elapsed) {}
};
struct Wave : IBufferElementData { int Enemies = 0; };

TEST(Singletons, ReadAndWriteTheOneEntity) {
    EntityManager em;
    em.CreateEntity<Position>();
    // One entity holds both the component and the buffer, so either type must lead back to it.
    const Entity holder = em.CreateEntity<GameClock, Wave>();
    em.CreateEntity<GameClock, TemplateTag>();  // templates do not count

    EXPECT_EQ(em.GetSingletonEntity<GameClock>(), holder);
    EXPECT_TRUE(em.HasSingleton<GameClock>());
    em.SetSingleton(GameClock(2.5f));
    EXPECT_EQ(em.GetComponentData<GameClock>(holder).Elapsed, 2.5f);
    // Returns a reference into the entity's data, so the addition turns the stored 2.5 into 3.5
    // without a separate set call.
    em.GetSingletonRW<GameClock>().Elapsed += 1;
    EXPECT_EQ(em.GetSingleton<GameClock>().Elapsed, 3.5f);

    em.GetSingletonBuffer<Wave>().Add(Wave{{}, 40});
    EXPECT_EQ(em.GetBuffer<Wave>(holder)[0].Enemies, 40);
    EXPECT_EQ(em.GetSingletonEntity<Wave>(), holder);

    // The query does not ask for templates, so the template holding a GameClock leaves it with a
    // single match.
    const EntityQuery query = em.CreateEntityQuery(EntityQueryDesc().WithAll<GameClock>());
    query.SetSingleton(GameClock(9));
    EXPECT_EQ(query.GetSingleton<GameClock>().Elapsed, 9);
}

TEST(Singletons, NoneOrSeveralFailNamingTheType) {
    // The number only identifies the failing call in the trace.
    const std::pair<int, std::function<void(EntityManager&)>> calls[] = {
        {0, [](EntityManager& em) { em.GetSingleton<GameClock>(); }},
        {1, [](EntityManager& em) { em.SetSingleton(GameClock(1)); }},
        {2, [](EntityManager& em) { em.GetSingletonEntity<GameClock>(); }},
        {3, [](EntityManager& em) { em.GetSingletonRW<GameClock>(); }},
    };
    // Covers too few and too many holders; HasSingleton must be false for several just as it is
    // for none.
    for (int holders : {0, 2, 3}) {
        EntityManager em;
        for (int i = 0; i < holders; ++i) em.CreateEntity<GameClock, Wave>();
        EXPECT_FALSE(em.HasSingleton<GameClock>());
        for (const auto& [id, call] : calls) {
            SCOPED_TRACE("holders " + std::to_string(holders) + ", call " + std::to_string(id));
            // Caught by hand rather than with EXPECT_THROW because the message is checked as well.
            try {
                call(em);
                ADD_FAILURE() << "expected an EcsError";
            } catch (const EcsError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find("GameClock"), std::string::npos) << message;
                // The message must give the real number of holders: with three of them, stopping
                // at the second and reporting 2 would fail.
                EXPECT_NE(message.find(std::to_string(holders)), std::string::npos) << message;
            }
        }
        try {
            em.GetSingletonBuffer<Wave>();
            ADD_FAILURE() << "expected an EcsError";
        } catch (const EcsError& error) {
            EXPECT_NE(std::string(error.what()).find("Wave"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Velmora::Ecs::Test
