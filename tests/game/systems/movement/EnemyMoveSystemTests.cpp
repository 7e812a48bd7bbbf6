/*
 * Checks when an enemy's navigation agent is given the target's position, when it is halted, and
 * when it is left as it was. The helpers express game state and enemy state as pairs of enableable
 * tags, so a test sets a combination, runs a frame and reads the agent and the cleanup record
 * back. Agents start with a recognisable destination and velocity, which makes an unwanted write
 * visible. The final test adds the steering system to show that a new destination takes effect
 * within the same frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentSettings.h"
#include "engine/navigation/CrowdSteeringSystem.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/systems/movement/EnemyMoveSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Navigation::AgentBody;
using Systems::EnemyMoveSystem;

// New means that the play and pause tags are both on, a combination the system must treat as
// neither playing nor paused.
enum class GameState { Playing, Paused, New };
// Both leaves the walking and attacking tags on together, to show that a walking tag is not enough
// while the attacking one is also on.
enum class EnemyState { Walking, Attacking, Both };
// A disabled MoveTag is still on the entity, while an absent one was never added; the two are told
// apart because a query can treat them differently.
enum class Walks { Yes, Disabled, Absent };

class EnemyMove : public ::testing::Test {
protected:
    void SetUp() override { world.Add<EnemyMoveSystem>(); }

    Ecs::EntityManager& Manager() { return world.Manager(); }

    void GameStateHolder() { Manager().CreateEntity<GameStateData>(); }
    Ecs::Entity Target(float3 position) {
        const Ecs::Entity e = Manager().CreateEntity<TargetTag, Ecs::LocalTransform>();
        MoveTo(e, position);
        return e;
    }
    void MoveTo(Ecs::Entity e, float3 position) {
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
    }

    // Walking and playing unless told otherwise, with an agent heading far away at speed.
    Ecs::Entity Enemy(float3 position, Walks walks = Walks::Yes) {
        // The state tags are all present from the start, since the setters below switch them on or
        // off and do not add them.
        const Ecs::Entity e = Manager().CreateEntity<EnemyTag, MoveStateTag, AttackStateTag, PlayStateTag,
                                                     PauseStateTag, Ecs::LocalTransform, AgentBody>();
        if (walks != Walks::Absent) Manager().AddComponent<MoveTag>(e);
        if (walks == Walks::Disabled) world.SetEnabled<MoveTag>(e, false);
        // Unset lies outside the positions used in these tests, so a LastPosition that still
        // equals it was not written. The 3 shows whether a write of LastPosition disturbs the rest
        // of the record.
        Manager().AddComponentData(e, AfterDyingCleanupData{{}, Unset, 3});
        MoveTo(e, position);
        Manager().SetComponentData(e, Heading());
        SetState(e, EnemyState::Walking);
        SetGameState(e, GameState::Playing);
        return e;
    }
    // The destination is far from the targets used here, so a first retarget is never held back by
    // the distance threshold. The non-zero velocity lets a stop be told from an agent nobody
    // touched.
    static AgentBody Heading() {
        AgentBody agent;
        agent.SetDestination(float3(50, 0, 50));
        agent.Velocity = float3(1, 0, 1);
        return agent;
    }
    // Each tag is switched off by the opposite state, so Walking gives move on and attack off,
    // Attacking the reverse, and Both leaves the two on.
    void SetState(Ecs::Entity e, EnemyState state) {
        world.SetEnabled<MoveStateTag>(e, state != EnemyState::Attacking);
        world.SetEnabled<AttackStateTag>(e, state != EnemyState::Walking);
    }
    void SetGameState(Ecs::Entity e, GameState state) {
        world.SetEnabled<PlayStateTag>(e, state != GameState::Paused);
        world.SetEnabled<PauseStateTag>(e, state != GameState::Playing);
    }
    AgentBody Agent(Ecs::Entity e) { return world.Get<AgentBody>(e); }
    void SetAgent(Ecs::Entity e, const AgentBody& agent) { Manager().SetComponentData(e, agent); }

    static constexpr float3 Unset{-1, -1, -1};
    Tests::SystemTestWorld world;
};

TEST_F(EnemyMove, RetargetsPlayingWalkersAndStopsPausedOnesAndNothingElse) {
    enum class Outcome { Untouched, Retargeted, Stopped };
    struct Case {
        const char* name;
        EnemyState state;
        GameState game;
        Walks walks;
        bool enemy;
        Outcome outcome;
    };
    // Retargeting needs the enemy tag, an enabled MoveTag, walking without attacking, and playing
    // without a pause; the untouched rows in play each break one of these. Stopping asks for less:
    // a paused, walking enemy is halted even without MoveTag.
    const Case cases[] = {
        {"walking in play", EnemyState::Walking, GameState::Playing, Walks::Yes, true, Outcome::Retargeted},
        {"walking at a pause", EnemyState::Walking, GameState::Paused, Walks::Yes, true, Outcome::Stopped},
        {"attacking in play", EnemyState::Attacking, GameState::Playing, Walks::Yes, true, Outcome::Untouched},
        {"attacking at a pause", EnemyState::Attacking, GameState::Paused, Walks::Yes, true, Outcome::Untouched},
        {"both states in play", EnemyState::Both, GameState::Playing, Walks::Yes, true, Outcome::Untouched},
        {"MoveTag off in play", EnemyState::Walking, GameState::Playing, Walks::Disabled, true, Outcome::Untouched},
        {"no MoveTag in play", EnemyState::Walking, GameState::Playing, Walks::Absent, true, Outcome::Untouched},
        // Stopping at a pause does not ask whether the enemy walks at all.
        {"no MoveTag at a pause", EnemyState::Walking, GameState::Paused, Walks::Absent, true, Outcome::Stopped},
        {"not started yet", EnemyState::Walking, GameState::New, Walks::Yes, true, Outcome::Untouched},
        {"not an enemy", EnemyState::Walking, GameState::Playing, Walks::Yes, false, Outcome::Untouched},
    };
    GameStateHolder();
    Target(float3(3, 0, 4));
    std::vector<Ecs::Entity> enemies;
    for (const Case& c : cases) {
        // The x coordinate is the index of the case, because the list has not grown yet. Case 0
        // therefore stands at (0, 0, 9), and the check of LastPosition below can tell that each
        // enemy recorded its own position.
        const Ecs::Entity e = Enemy(float3(float(enemies.size()), 0, 9), c.walks);
        // These calls must follow Enemy(), which sets walking and playing itself and would
        // otherwise overwrite the case.
        SetState(e, c.state);
        SetGameState(e, c.game);
        if (!c.enemy) Manager().RemoveComponent<EnemyTag>(e);
        enemies.push_back(e);
    }
    world.Frame();

    for (size_t i = 0; i < enemies.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const AgentBody agent = Agent(enemies[i]);
        const float3 lastPosition = world.Get<AfterDyingCleanupData>(enemies[i]).LastPosition;
        switch (c.outcome) {
            case Outcome::Retargeted:
                EXPECT_EQ(agent.Destination, float3(3, 0, 4));
                EXPECT_FALSE(agent.IsStopped);
                EXPECT_EQ(agent.Velocity, float3(1, 0, 1)) << "the velocity is the steering's";
                EXPECT_EQ(lastPosition, float3(float(i), 0, 9));
                break;
            case Outcome::Stopped:
                EXPECT_EQ(agent.Destination, float3(50, 0, 50)) << "a stop keeps the destination";
                EXPECT_TRUE(agent.IsStopped);
                EXPECT_EQ(agent.Velocity, float3(0));
                // The record belongs to walking in play; a stop must not store a position.
                EXPECT_EQ(lastPosition, Unset);
                break;
            case Outcome::Untouched:
                EXPECT_EQ(agent.Destination, float3(50, 0, 50));
                EXPECT_FALSE(agent.IsStopped);
                EXPECT_EQ(agent.Velocity, float3(1, 0, 1));
                EXPECT_EQ(lastPosition, Unset);
                break;
        }
        EXPECT_EQ(world.Get<AfterDyingCleanupData>(enemies[i]).Value, 3);
    }
}

TEST_F(EnemyMove, RetargetsOnlyOnceTheTargetIsATenthAwayFromTheDestination) {
    struct Case {
        float3 target;
        bool retargets;
    };
    // The destination is the origin; the distance is taken in all three axes.
    const Case cases[] = {
        {{0.05f, 0, 0}, false},
        {{0, 0, 0.0999f}, false},
        {{0.0707f, 0, 0.0707f}, false},  // 0.09998 along the diagonal
        {{0.1f, 0, 0}, true},            // the threshold itself
        {{0, 0.1f, 0}, true},
        {{0, 0, -0.1f}, true},
        {{0.071f, 0, 0.071f}, true},  // 0.10041
        {{0, 0, 7}, true},
    };
    GameStateHolder();
    const Ecs::Entity target = Target(float3(0));
    const Ecs::Entity enemy = Enemy(float3(4, 0, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << ", " << c.target.y << ", " << c.target.z);
        // A fresh agent per case puts the destination back at the origin; otherwise a retarget in
        // one case would shift the distances measured in the next.
        AgentBody agent;
        agent.Destination = float3(0);
        agent.IsStopped = true;  // cleared only by a new destination
        SetAgent(enemy, agent);
        MoveTo(target, c.target);
        world.Frame();
        EXPECT_EQ(Agent(enemy).IsStopped, !c.retargets);
        EXPECT_EQ(Agent(enemy).Destination, c.retargets ? c.target : float3(0));
    }
}

TEST_F(EnemyMove, AStandingTargetIsSetOnceAndNotWrittenAgain) {
    GameStateHolder();
    Target(float3(2, 0, -2));
    const Ecs::Entity enemy = Enemy(float3(8, 0, 8));
    // The destination moves from (50, 0, 50) to the target here. In the second frame the gap is
    // zero, so the system has no reason to write.
    world.Frame();
    EXPECT_EQ(Agent(enemy).Destination, float3(2, 0, -2));
    EXPECT_FALSE(Agent(enemy).IsStopped);

    // Had the destination been written again, the flag would be cleared.
    AgentBody agent = Agent(enemy);
    agent.IsStopped = true;
    SetAgent(enemy, agent);
    world.Frame();
    EXPECT_TRUE(Agent(enemy).IsStopped);
}

TEST_F(EnemyMove, EnemiesStoppedAtAPauseWaitAfterTheResumeUntilTheTargetMovesATenth) {
    GameStateHolder();
    const Ecs::Entity target = Target(float3(5, 0, 0));
    const Ecs::Entity enemy = Enemy(float3(20, 0, 0));
    world.Frame();
    // Agent() returns a copy, so a change reaches the entity only through SetAgent().
    AgentBody walking = Agent(enemy);
    walking.Velocity = float3(-3, 0, 0);  // as the steering would have it
    SetAgent(enemy, walking);

    SetGameState(enemy, GameState::Paused);
    world.Frame();
    EXPECT_TRUE(Agent(enemy).IsStopped);
    EXPECT_EQ(Agent(enemy).Velocity, float3(0));
    EXPECT_EQ(Agent(enemy).Destination, float3(5, 0, 0));

    // An agent already stopped is not written again, whatever its velocity says.
    AgentBody stopped = Agent(enemy);
    // A stopped agent that still has a velocity cannot come from the system's own stop, which
    // zeroes it. If the value survives the frame, the system skipped the agent.
    stopped.Velocity = float3(0, 0, 2);
    SetAgent(enemy, stopped);
    world.Frame();
    EXPECT_EQ(Agent(enemy).Velocity, float3(0, 0, 2));

    SetGameState(enemy, GameState::Playing);
    world.Frame();
    EXPECT_TRUE(Agent(enemy).IsStopped) << "resuming alone does not start the enemy again";
    // The gap is 0.05 from the kept destination (5, 0, 0), still under the limit, so the enemy
    // goes on waiting.
    MoveTo(target, float3(5.05f, 0, 0));
    world.Frame();
    EXPECT_TRUE(Agent(enemy).IsStopped);
    EXPECT_EQ(Agent(enemy).Destination, float3(5, 0, 0));

    // The gap is measured from the stored destination, not from the target's previous place: (5,
    // 0, 0) to (5, 0, 0.5) is 0.5, which is enough to retarget and clear the stop.
    MoveTo(target, float3(5, 0, 0.5f));
    world.Frame();
    EXPECT_FALSE(Agent(enemy).IsStopped);
    EXPECT_EQ(Agent(enemy).Destination, float3(5, 0, 0.5f));
}

TEST_F(EnemyMove, LastPositionKeepsTheLastWalkingFrame) {
    GameStateHolder();
    Target(float3(0));
    const Ecs::Entity enemy = Enemy(float3(6, 0, 6));
    world.Frame();
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(enemy).LastPosition, float3(6, 0, 6));

    // Moving the enemy before each frame that should not record makes a wrong write show up as (5,
    // 0, 5) or (4, 0, 4) instead of the kept (6, 0, 6).
    MoveTo(enemy, float3(5, 0, 5));
    SetState(enemy, EnemyState::Attacking);
    world.Frame();
    MoveTo(enemy, float3(4, 0, 4));
    SetState(enemy, EnemyState::Walking);
    SetGameState(enemy, GameState::Paused);
    world.Frame();
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(enemy).LastPosition, float3(6, 0, 6));

    // The target has not left the origin, so this frame brings no new destination. LastPosition is
    // written all the same, so recording does not depend on retargeting.
    SetGameState(enemy, GameState::Playing);
    world.Frame();
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(enemy).LastPosition, float3(4, 0, 4));
}

TEST_F(EnemyMove, NeedsTheGameStateAndTheTarget) {
    const Ecs::Entity enemy = Enemy(float3(6, 0, 6));
    Target(float3(0));
    world.Frame();
    EXPECT_EQ(Agent(enemy).Destination, float3(50, 0, 50)) << "no game state yet";

    // GetSingletonEntity() needs exactly one match, which holds because a single target has been
    // created so far. Removing it before the game state is added leaves the other requirement
    // unmet for the next frame.
    Manager().DestroyEntity(Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>()).GetSingletonEntity());
    GameStateHolder();
    world.Frame();
    EXPECT_EQ(Agent(enemy).Destination, float3(50, 0, 50)) << "no target";

    Target(float3(1, 0, 1));
    world.Frame();
    EXPECT_EQ(Agent(enemy).Destination, float3(1, 0, 1));
}

TEST(EnemyMoveWithSteering, EnemiesSetOffTowardsTheTargetInTheFrameItIsSeen) {
    Tests::SystemTestWorld world;
    // Steering is added before the enemy system, yet the test passes only if the destination is
    // written first, so the order of these calls must not decide the order in the frame.
    world.Add<Navigation::CrowdSteeringSystem>();
    world.Add<EnemyMoveSystem>();
    Ecs::EntityManager& manager = world.Manager();
    manager.CreateEntity<GameStateData>();
    const Ecs::Entity target = manager.CreateEntity<TargetTag, Ecs::LocalTransform>();
    manager.SetComponentData(target, Ecs::LocalTransform::FromPosition(float3(-10, 0, 0)));
    const Ecs::Entity enemy = manager.CreateEntity<EnemyTag, MoveTag, MoveStateTag, AttackStateTag, PlayStateTag,
                                                   PauseStateTag, Ecs::LocalTransform, AgentBody,
                                                   Navigation::AgentSettings, AfterDyingCleanupData>();
    // With the attack and pause tags off, the enemy is walking and playing, as the retargeting
    // requires.
    world.SetEnabled<AttackStateTag>(enemy, false);
    world.SetEnabled<PauseStateTag>(enemy, false);
    world.Frame();
    // The enemy starts at x = 0 and the target is at x = -10. Only the direction is checked, so
    // the test does not depend on the steering's acceleration or speed.
    EXPECT_LT(world.Get<Ecs::LocalTransform>(enemy).Position.x, 0.0f) << "steered towards this frame's destination";
}

}  // namespace
