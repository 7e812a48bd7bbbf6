/*
 * Checks the systems that turn distances into enabled tags, for enemies, collectables and range
 * limbs, and the one that clears trigger flags. StateChangers holds the world and shared helpers;
 * each derived fixture adds its system in SetUp and builds entities whose tags and values make a
 * change visible. A test places entities, runs a frame and reads the tags back. Enemies and limbs
 * count the edge of their reach as outside, while collectables count it as inside. The limb tests
 * also deal with the debug lines, which are kept outside the worlds and have to be cleared by
 * hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "engine/navigation/AgentBody.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/core/helpers/DebugHelper.h"
#include "game/systems/state/EnemyStateChangerSystem.h"
#include "game/systems/state/MoverCollectableStateChangerSystem.h"
#include "game/systems/state/RangeLimbStateChangerSystem.h"
#include "game/systems/state/ResetOnTriggerSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Navigation::AgentBody;

class StateChangers : public ::testing::Test {
protected:
    Ecs::EntityManager& Manager() { return world.Manager(); }

    Ecs::Entity Target(float3 position) {
        const Ecs::Entity e = Manager().CreateEntity<TargetTag, Ecs::LocalTransform>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        return e;
    }
    // Paused, to show that none of these systems looks at the game state.
    void Pause(Ecs::Entity e) {
        Manager().AddComponent<PlayStateTag>(e);
        Manager().AddComponent<PauseStateTag>(e);
        world.SetEnabled<PlayStateTag>(e, false);
    }
    void Place(Ecs::Entity e, float3 position) { Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position)); }

    Tests::SystemTestWorld world;
};

// --- Enemies -------------------------------------------------------------------------------------

class EnemyStateChanger : public StateChangers {
protected:
    void SetUp() override { world.Add<Systems::EnemyStateChangerSystem>(); }

    // Both AttackStateTag and MoveStateTag start on, a pair the system does not leave behind, so
    // an enemy it has not touched can be recognised. The agent's destination and velocity and the
    // attack timer of 1.5 are nonzero for the same reason: a reset shows.
    Ecs::Entity Enemy(float3 position, float attackRange) {
        const Ecs::Entity e = Manager().CreateEntity<EnemyTag, Ecs::LocalTransform, DamageRangeData, DamageTimeData,
                                                     AgentBody, AttackStateTag, MoveStateTag>();
        Place(e, position);
        Manager().SetComponentData(e, DamageRangeData{{}, attackRange});
        Manager().SetComponentData(e, DamageTimeData{{}, 1.5f, 2.0f, 3.0f, 1.0f});
        AgentBody agent;
        agent.SetDestination(float3(9, 9, 9));
        agent.Velocity = float3(1, 0, 1);
        Manager().SetComponentData(e, agent);
        Pause(e);
        return e;
    }
    bool Attacking(Ecs::Entity e) { return world.IsEnabled<AttackStateTag>(e); }
    bool Moving(Ecs::Entity e) { return world.IsEnabled<MoveStateTag>(e); }
};

TEST_F(EnemyStateChanger, AttacksStrictlyInsideItsReachAndMovesFromTheEdgeOutward) {
    struct Case {
        float3 position;
        bool attacks;
    };
    // Target at (1, 2, 3), reach 5.
    const Case cases[] = {
        {{4, 2, 7}, false},          // d² = 25 = reach²: the edge moves
        {{4, 2, 6.999f}, true},      // just inside
        {{1, 2, 3}, true},           // on the target
        {{1, -3.0001f, 3}, false},   // just outside, below
        {{30, 2, 3}, false},
    };
    Target(float3(1, 2, 3));
    std::vector<Ecs::Entity> enemies;
    for (const Case& c : cases) enemies.push_back(Enemy(c.position, 5.0f));
    world.Frame();

    for (size_t i = 0; i < enemies.size(); ++i) {
        const Ecs::Entity e = enemies[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        EXPECT_EQ(Attacking(e), cases[i].attacks);
        EXPECT_EQ(Moving(e), !cases[i].attacks);
        const AgentBody agent = world.Get<AgentBody>(e);
        EXPECT_EQ(agent.Destination, float3(9, 9, 9)) << "a stop keeps the destination";
        if (cases[i].attacks) {
            EXPECT_TRUE(agent.IsStopped);
            EXPECT_EQ(agent.Velocity, float3(0));
            EXPECT_EQ(world.Get<DamageTimeData>(e).CurrentAttackTime, 1.5f) << "the attack timer runs on";
        } else {
            EXPECT_FALSE(agent.IsStopped) << "moving does not touch the agent";
            EXPECT_EQ(agent.Velocity, float3(1, 0, 1));
            EXPECT_EQ(world.Get<DamageTimeData>(e).CurrentAttackTime, 0.0f) << "the attack timer starts over";
        }
    }
}

TEST_F(EnemyStateChanger, FollowsTheTargetFrameByFrame) {
    const Ecs::Entity target = Target(float3(0));
    const Ecs::Entity enemy = Enemy(float3(0, 0, 2), 3.0f);
    world.Frame();
    EXPECT_TRUE(Attacking(enemy));

    // The distance grows from 2 to 4, beyond the reach of 3, so the enemy moves. Later the target
    // returns to z 4.5, at a distance of 2.5, and the enemy attacks again.
    Place(target, float3(0, 0, 6));
    // Given a fresh value by hand, so that the return to zero in the next frame is visible.
    Manager().SetComponentData(enemy, DamageTimeData{{}, 0.7f, 2.0f, 3.0f, 1.0f});
    world.Frame();
    EXPECT_TRUE(Moving(enemy));
    EXPECT_FALSE(Attacking(enemy));
    EXPECT_EQ(world.Get<DamageTimeData>(enemy).CurrentAttackTime, 0.0f);

    Place(target, float3(0, 0, 4.5f));
    world.Frame();
    EXPECT_TRUE(Attacking(enemy));
    EXPECT_FALSE(Moving(enemy));
}

TEST_F(EnemyStateChanger, LeavesEverythingAloneWithoutATargetAndSkipsEntitiesWithoutAnAgent) {
    const Ecs::Entity enemy = Enemy(float3(0), 5.0f);
    // Has the range, timer and state tags but no AgentBody. If the system took it, the target 20
    // away would be outside its range of 6, which would switch AttackStateTag off and set the
    // timer of 0.5 to zero.
    const Ecs::Entity limb = Manager().CreateEntity<Ecs::LocalTransform, DamageRangeData, DamageTimeData, MoveStateTag, AttackStateTag>();
    Manager().SetComponentData(limb, DamageRangeData{{}, 6.0f});
    Manager().SetComponentData(limb, DamageTimeData{{}, 0.5f, 0, 0, 0});
    world.Frame();
    EXPECT_TRUE(Attacking(enemy) && Moving(enemy)) << "no target: not updated at all";

    Target(float3(20, 0, 0));
    world.Frame();
    EXPECT_TRUE(Moving(enemy));
    EXPECT_FALSE(Attacking(enemy));
    EXPECT_TRUE(world.IsEnabled<AttackStateTag>(limb) && world.IsEnabled<MoveStateTag>(limb));
    EXPECT_EQ(world.Get<DamageTimeData>(limb).CurrentAttackTime, 0.5f);
}

// --- Collectables --------------------------------------------------------------------------------

class MoverCollectableStateChanger : public StateChangers {
protected:
    void SetUp() override { world.Add<Systems::MoverCollectableStateChangerSystem>(); }

    Ecs::Entity Player(float3 position, float collectibleRange) {
        const Ecs::Entity e = Manager().CreateEntity<PlayerTag, Ecs::LocalTransform, PlayerCollectibleComponent>();
        Place(e, position);
        Manager().SetComponentData(e, PlayerCollectibleComponent{{}, collectibleRange});
        return e;
    }
    Ecs::Entity Collectable(float3 position, bool flying = false) {
        const Ecs::Entity e = Manager().CreateEntity<CollectableTag, MoverCollectableRangeData, Ecs::LocalTransform, MoveStateTag>();
        Place(e, position);
        // The collectable's own InRange is not what decides.
        Manager().SetComponentData(e, MoverCollectableRangeData{{}, 1000.0f});
        // Set in both cases, since creation leaves MoveStateTag on and a collectable would
        // otherwise start in flight.
        world.SetEnabled<MoveStateTag>(e, flying);
        Pause(e);
        return e;
    }
    bool Flying(Ecs::Entity e) { return world.IsEnabled<MoveStateTag>(e); }
};

TEST_F(MoverCollectableStateChanger, StartsAFlightAtASquaredDistanceOfAtMostTheRange) {
    struct Case {
        float3 offset;
        bool flies;
    };
    // The squared distance is compared with the range as it stands, so a range of 3 reaches √3,
    // about 1.73 units. The second case gives 1 + 1 + 1.0201 = 3.0201, just too far.
    const Case cases[] = {
        {{1, 1, 1}, true},         // d² = 3 = range: the edge flies
        {{1, 1, 1.01f}, false},
        {{1.5f, 0, 0}, true},      // d² = 2.25
        {{0, -1.8f, 0}, false},    // d² = 3.24: a distance of 1.8 is already too far for a range of 3
        {{0, 0, 0}, true},
    };
    // Away from the origin, so that distances measured from anywhere but the player would give
    // other results.
    const float3 player(2, 0, -4);
    Player(player, 3.0f);
    std::vector<Ecs::Entity> collectables;
    for (const Case& c : cases) collectables.push_back(Collectable(player + c.offset));
    world.Frame();
    for (size_t i = 0; i < collectables.size(); ++i) EXPECT_EQ(Flying(collectables[i]), cases[i].flies) << "case " << i;
}

TEST_F(MoverCollectableStateChanger, NeverStopsAFlightAndWaitsForAPlayer) {
    const Ecs::Entity far = Collectable(float3(50, 0, 0), true);
    const Ecs::Entity near = Collectable(float3(0.5f, 0, 0));
    // Lacks MoverCollectableRangeData, the component that marks a mover.
    const Ecs::Entity plain = Manager().CreateEntity<CollectableTag, Ecs::LocalTransform, MoveStateTag>();
    world.SetEnabled<MoveStateTag>(plain, false);
    world.Frame();
    EXPECT_FALSE(Flying(near)) << "no player: not updated";

    const Ecs::Entity player = Player(float3(0), 3.0f);
    world.Frame();
    EXPECT_TRUE(Flying(far));
    EXPECT_TRUE(Flying(near));
    EXPECT_FALSE(Flying(plain)) << "only collectables marked as movers fly";

    // The player is now about 100 units away. The system switches MoveStateTag on but not off, so
    // the flight goes on.
    Place(player, float3(-100, 0, 0));
    world.Frame();
    EXPECT_TRUE(Flying(near));
}

// --- Range limbs ---------------------------------------------------------------------------------

class RangeLimbStateChanger : public StateChangers {
protected:
    void SetUp() override {
        world.Add<Systems::RangeLimbStateChangerSystem>();
        // The lines are static and outlive the world of a test. Left-overs would upset the checks
        // that count them or expect none.
        Helpers::DebugHelper::ClearFrameLines();
    }
    void TearDown() override { Helpers::DebugHelper::ClearFrameLines(); }

    // Starts active, since creation leaves ActiveRangeAttackerLimbTag on; a test that needs an
    // idle limb switches the tag off itself.
    Ecs::Entity Limb(float reach) {
        const Ecs::Entity e = Manager().CreateEntity<AttackerLimbTag, RangeAttackerLimbTag, DamageRangeData,
                                                     ActiveRangeAttackerLimbTag, Ecs::LocalTransform>();
        Manager().SetComponentData(e, DamageRangeData{{}, reach});
        // Far from everything: the reach is measured from the target, not from the limb.
        Place(e, float3(500, 0, 500));
        Pause(e);
        return e;
    }
    // InRangeTag starts on, so an expected false shows that a verdict was written.
    Ecs::Entity Enemy(float3 position) {
        const Ecs::Entity e = Manager().CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag>();
        Place(e, position);
        Pause(e);
        return e;
    }
    bool Active(Ecs::Entity limb) { return world.IsEnabled<ActiveRangeAttackerLimbTag>(limb); }
    bool InRange(Ecs::Entity enemy) { return world.IsEnabled<InRangeTag>(enemy); }
};

TEST(RangeLimbRecordingOrder, TheLastLimbProcessedDecidesAnEnemysInRangeTag) {
    struct Case {
        float firstReach, secondReach;
        bool firstActive, secondActive, enemyInRange;
    };
    // The enemy stands 7 from the target, and each limb writes its own verdict on it, in the order
    // the limbs were created. With reaches 10 then 5, the first limb is active and says in range,
    // then the second says out of range, and that stays. With 5 then 10 the last word is in range.
    // A reach of 7 fails because 7 is not below 7.
    const Case cases[] = {
        {10, 5, true, false, false},
        {5, 10, false, true, true},
        {10, 7, true, false, false},  // exactly at the reach is outside
        {10, 7.001f, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reaches " << c.firstReach << " then " << c.secondReach);
        Tests::SystemTestWorld local;
        local.Add<Systems::RangeLimbStateChangerSystem>();
        auto& m = local.Manager();
        auto limb = [&](float reach) {
            // No LocalTransform is needed, because the limb's own place plays no part in the
            // verdict.
            const Ecs::Entity e = m.CreateEntity<AttackerLimbTag, RangeAttackerLimbTag, DamageRangeData, ActiveRangeAttackerLimbTag>();
            m.SetComponentData(e, DamageRangeData{{}, reach});
            return e;
        };
        const Ecs::Entity target = m.CreateEntity<TargetTag, Ecs::LocalTransform>();
        m.SetComponentData(target, Ecs::LocalTransform::FromPosition(float3(3, 1, -2)));
        const Ecs::Entity first = limb(c.firstReach);
        const Ecs::Entity second = limb(c.secondReach);
        const Ecs::Entity enemy = m.CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag>();
        m.SetComponentData(enemy, Ecs::LocalTransform::FromPosition(float3(3, 1, 5)));  // 7 from the target
        // Starts at the opposite of the expected value, so a match means that the system wrote it.
        m.SetComponentEnabled<InRangeTag>(enemy, !c.enemyInRange);
        local.Frame();

        EXPECT_EQ(m.IsComponentEnabled<ActiveRangeAttackerLimbTag>(first), c.firstActive);
        EXPECT_EQ(m.IsComponentEnabled<ActiveRangeAttackerLimbTag>(second), c.secondActive);
        EXPECT_EQ(m.IsComponentEnabled<InRangeTag>(enemy), c.enemyInRange);
    }
    // This test does not use the fixture, so no TearDown clears the lines its worlds have drawn.
    Helpers::DebugHelper::ClearFrameLines();
}

TEST_F(RangeLimbStateChanger, MeasuresFromTheTargetForEveryEnemy) {
    Target(float3(0));
    const Ecs::Entity limb = Limb(6.0f);
    const Ecs::Entity inside = Enemy(float3(0, 0, 5.99f));
    const Ecs::Entity edge = Enemy(float3(0, 6, 0));
    // 16 + 20.25 = 36.25 is just over 6² = 36, so this enemy is barely outside.
    const Ecs::Entity outside = Enemy(float3(-4, 0, -4.5f));
    world.Frame();
    EXPECT_TRUE(Active(limb));
    EXPECT_TRUE(InRange(inside));
    EXPECT_FALSE(InRange(edge));
    EXPECT_FALSE(InRange(outside));

    // The enemies left are at 6 and about 6.02, neither below the reach of 6, so the limb goes
    // idle.
    world.Manager().DestroyEntity(inside);
    world.Frame();
    EXPECT_FALSE(Active(limb)) << "only enemies out of reach are left";
}

TEST_F(RangeLimbStateChanger, WithoutEnemiesTheLimbsKeepTheirLastState) {
    Target(float3(0));
    const Ecs::Entity active = Limb(6.0f);
    const Ecs::Entity idle = Limb(6.0f);
    world.SetEnabled<ActiveRangeAttackerLimbTag>(idle, false);
    world.Frame();
    EXPECT_TRUE(Active(active));
    EXPECT_FALSE(Active(idle));
    EXPECT_TRUE(Helpers::DebugHelper::FrameLines().empty()) << "nothing is drawn without enemies";

    const Ecs::Entity enemy = Enemy(float3(10, 0, 0));
    world.Frame();
    EXPECT_FALSE(Active(active));
    world.Manager().DestroyEntity(enemy);
    // The two limbs swap roles by hand, the second on and the first off, so that keeping either
    // state is shown again after a frame that had an enemy.
    world.SetEnabled<ActiveRangeAttackerLimbTag>(idle, true);
    world.Frame();
    EXPECT_FALSE(Active(active));
    EXPECT_TRUE(Active(idle));
}

TEST_F(RangeLimbStateChanger, DrawsOneReachCircleAroundTheTargetPerLimb) {
    const float3 center(2, 1, 3);
    Target(center);
    Limb(6.0f);
    Limb(2.5f);
    // Out of reach on purpose: some enemy must exist for anything to be drawn, but the circles do
    // not depend on it being in range.
    Enemy(float3(100, 0, 0));
    world.Frame();

    const auto& lines = Helpers::DebugHelper::FrameLines();
    ASSERT_EQ(lines.size(), 72u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const float reach = i < 36 ? 6.0f : 2.5f;
        EXPECT_NEAR(glm::length(lines[i].From - center), reach, 1e-4f);
        EXPECT_FLOAT_EQ(lines[i].From.y, center.y);
    }
}

// An enemy or a limb without its tag is reported once per verdict recorded for it, and the others
// are decided as ever.
TEST_F(RangeLimbStateChanger, AMissingTagIsReportedWhileTheOthersAreDecided) {
    struct Case {
        const char* what;
        bool enemyLacksTag, limbLacksTag;
        size_t reports;
    };
    // In the first case the bare enemy gets one verdict from each of the two limbs, which makes
    // two reports. In the second the limb without its tag is activated once for each of the two
    // enemies inside, again two; the enemy at 9 adds none.
    const Case cases[] = {
        {"an enemy without InRangeTag, two limbs", true, false, 2},
        {"a limb without ActiveRangeAttackerLimbTag, two enemies inside", false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, so the entities and errors of one do not reach the next.
        Tests::SystemTestWorld local;
        local.Add<Systems::RangeLimbStateChangerSystem>();
        auto& m = local.Manager();
        const Ecs::Entity target = m.CreateEntity<TargetTag, Ecs::LocalTransform>();
        m.SetComponentData(target, Ecs::LocalTransform::FromPosition(float3(0)));
        const Ecs::Entity limb = m.CreateEntity<AttackerLimbTag, RangeAttackerLimbTag, DamageRangeData, ActiveRangeAttackerLimbTag>();
        m.SetComponentData(limb, DamageRangeData{{}, 6.0f});
        // Off at the start, like the tag of the inside enemy below, so that finding them on proves
        // the valid changes went through beside the failed ones.
        m.SetComponentEnabled<ActiveRangeAttackerLimbTag>(limb, false);
        const Ecs::Entity other = c.limbLacksTag
                                      ? m.CreateEntity<AttackerLimbTag, RangeAttackerLimbTag, DamageRangeData>()
                                      : m.CreateEntity<AttackerLimbTag, RangeAttackerLimbTag, DamageRangeData, ActiveRangeAttackerLimbTag>();
        m.SetComponentData(other, DamageRangeData{{}, 6.0f});
        const Ecs::Entity inside = m.CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag>();
        m.SetComponentData(inside, Ecs::LocalTransform::FromPosition(float3(0, 0, 2)));
        m.SetComponentEnabled<InRangeTag>(inside, false);
        const Ecs::Entity outside = m.CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag>();
        m.SetComponentData(outside, Ecs::LocalTransform::FromPosition(float3(0, 0, 9)));
        if (c.enemyLacksTag) {
            const Ecs::Entity bare = m.CreateEntity<EnemyTag, Ecs::LocalTransform>();
            m.SetComponentData(bare, Ecs::LocalTransform::FromPosition(float3(1, 0, 0)));
        } else {
            const Ecs::Entity second = m.CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag>();
            m.SetComponentData(second, Ecs::LocalTransform::FromPosition(float3(1, 0, 0)));
        }
        local.FrameAllowingErrors();

        const std::string errors = local.TakeErrors();
        size_t reports = 0;
        // Counts reports by a word in the log text, so the result depends on each report
        // containing it exactly once. Searching on from at + 1 keeps the loop from finding the
        // same place again.
        for (size_t at = errors.find("playback"); at != std::string::npos; at = errors.find("playback", at + 1)) ++reports;
        EXPECT_EQ(reports, c.reports) << errors;
        EXPECT_TRUE(m.IsComponentEnabled<ActiveRangeAttackerLimbTag>(limb));
        EXPECT_TRUE(m.IsComponentEnabled<InRangeTag>(inside));
        EXPECT_FALSE(m.IsComponentEnabled<InRangeTag>(outside));
    }
    Helpers::DebugHelper::ClearFrameLines();
}

TEST_F(RangeLimbStateChanger, DoesNothingWithoutATarget) {
    const Ecs::Entity limb = Limb(6.0f);
    const Ecs::Entity enemy = Enemy(float3(1, 0, 0));
    // The enemy is 1 from the origin, well within a reach of 6. With the tag off beforehand, a
    // verdict measured from a default position would show.
    world.SetEnabled<InRangeTag>(enemy, false);
    world.Frame();
    EXPECT_TRUE(Active(limb));
    EXPECT_FALSE(InRange(enemy));
}

// --- Trigger reset -------------------------------------------------------------------------------

TEST(ResetOnTrigger, ClearsTheFlagAtTheNextInitializationPhase) {
    Tests::SystemTestWorld world;
    world.Add<Systems::ResetOnTriggerSystem>();
    auto& m = world.Manager();
    const Ecs::Entity touched = m.CreateEntity<OnTriggerData, PlayStateTag, PauseStateTag>();
    // Play off and pause on: a paused entity, whose flag has to be cleared all the same.
    m.SetComponentEnabled<PlayStateTag>(touched, false);
    const Ecs::Entity untouched = m.CreateEntity<OnTriggerData>();
    world.Frame();

    // Set as the melee hits would during the simulation phase: it holds through the rest of the frame.
    m.SetComponentData(touched, OnTriggerData{{}, true});
    // The phases are run one at a time because a whole frame would begin with the initialization
    // phase and clear the flag before it could be seen to last.
    world.World.UpdatePresentation();
    EXPECT_TRUE(m.GetComponentData<OnTriggerData>(touched).IsTrigger);
    world.World.UpdateInitialization();
    EXPECT_FALSE(m.GetComponentData<OnTriggerData>(touched).IsTrigger) << "cleared while paused too";
    EXPECT_FALSE(m.GetComponentData<OnTriggerData>(untouched).IsTrigger);
}

}  // namespace
