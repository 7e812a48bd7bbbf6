/*
 * Creates 300 entities with two value components and a tag, then checks that a lambda taking just
 * the values runs 300 times.
 */
#include <gtest/gtest.h>

#include "engine/ecs/EntityManager.h"

using namespace Velmora::Ecs;

struct Pos : IComponentData { float X = 0; };
struct Vel : IComponentData { float X = 1; };
struct On : IComponentData, IEnableableComponent {};

TEST(Smoke, CreatesAndIterates) {
    EntityManager em;
    for (int i = 0; i < 300; ++i) em.CreateEntity<Pos, Vel, On>();
    int n = 0;
    em.Query().ForEach([&](Pos& p, const Vel& v) { p.X += v.X; ++n; });
    EXPECT_EQ(n, 300);
}
