/*
 * Checks how an enemy's move and attack tags, agent velocity and attack speed become animation
 * requests. Both request systems run in every test, so a write by the wrong one shows up. Each
 * request goes into `AnimationControl` with its state set to Start: clip 0 with a speed-driven
 * blend for locomotion, clip 1 at the enemy's own speed for attacks. The last test adds the
 * animation player, which consumes those requests, to show that repeating one does not restart the
 * clip.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationControl.h"
#include "engine/animation/AnimationPlayerState.h"
#include "engine/animation/AnimationPlayerSystem.h"
#include "engine/navigation/AgentBody.h"
#include "game/components/CombatComponents.h"
#include "game/systems/animation/AttackAnimationSystem.h"
#include "game/systems/animation/LocomotionAnimationSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Animation::AnimationControl;
using Animation::AnimationControlState;
using Animation::AnimationControlStateType;

// Each test gets a fresh world. `Control` and `State` return copies, so call them again after
// every frame.
class StateAnimation : public ::testing::Test {
protected:
    StateAnimation() {
        world.Add<Systems::AttackAnimationSystem>();
        world.Add<Systems::LocomotionAnimationSystem>();
    }

    // An enemy as its bakers leave it, with the state tags as given.
    Ecs::Entity Enemy(bool moving, bool attacking, float3 velocity = float3(0.0f), float attackSpeed = 1.0f) {
        const Ecs::Entity e = world.Manager().CreateEntity<MoveStateTag, AttackStateTag, AttackAnimationData,
                                                           Navigation::AgentBody, AnimationControl,
                                                           AnimationControlState>();
        // Both tags exist on every enemy, and the enabled bits alone select the state. They are
        // set explicitly even when false, so no test depends on the bit a new entity starts with.
        world.SetEnabled<MoveStateTag>(e, moving);
        world.SetEnabled<AttackStateTag>(e, attacking);
        world.Manager().SetComponentData(e, AttackAnimationData{{}, attackSpeed});
        Navigation::AgentBody body;
        body.Velocity = velocity;
        world.Manager().SetComponentData(e, body);
        return e;
    }
    AnimationControl Control(Ecs::Entity e) { return world.Get<AnimationControl>(e); }
    AnimationControlStateType State(Ecs::Entity e) { return world.Get<AnimationControlState>(e).State; }

    Tests::SystemTestWorld world;
};

TEST_F(StateAnimation, LocomotionBlendFollowsTheAgentSpeedThroughASmoothstep) {
    struct Case {
        float3 velocity;
        float blend;
    };
    const Case cases[] = {
        {float3(0.0f), 0.0f},
        {float3(0.5f, 0.0f, 0.0f), 0.5f},
        {float3(0.0f, 0.0f, 0.25f), 0.15625f},
        {float3(1.0f, 0.0f, 0.0f), 1.0f},
        {float3(0.0f, -4.0f, 3.0f), 1.0f},     // well past 1: clamped, and the vertical axis counts
        {float3(0.0f, 0.3f, 0.4f), 0.5f},      // a length of 0.5 made of two axes
    };
    // All enemies exist before the single frame, so one pass must give each its own blend and not
    // carry a value over from its neighbour.
    std::vector<Ecs::Entity> enemies;
    for (const Case& c : cases) enemies.push_back(Enemy(true, false, c.velocity));
    world.Frame();
    for (size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        const AnimationControl control = Control(enemies[i]);
        EXPECT_EQ(control.AnimationId, 0);
        EXPECT_NEAR(control.BlendFactor, cases[i].blend, 1e-6f);
        // The locomotion playback speed is the same in every case; velocity changes the blend
        // only.
        EXPECT_FLOAT_EQ(control.SpeedFactor, 1.2f);
        EXPECT_EQ(control.StartNormalizedTime, 0.0f);
        EXPECT_FLOAT_EQ(control.TransitionSpeed, 0.1f);
        EXPECT_EQ(State(enemies[i]), AnimationControlStateType::Start);
    }
}

// Zero is a real speed and must reach the request as it is, not be taken for a missing value and
// replaced by the default of 1.
TEST_F(StateAnimation, AttackClipRunsAtTheKindsSpeedEvenWhenItIsZero) {
    for (float speed : {0.0f, 1.75f}) {
        SCOPED_TRACE(speed);
        // A fast agent must not leak into the attack request's blend.
        const Ecs::Entity e = Enemy(false, true, float3(2.0f, 0.0f, 0.0f), speed);
        world.Frame();
        const AnimationControl control = Control(e);
        EXPECT_EQ(control.AnimationId, 1);
        EXPECT_EQ(control.BlendFactor, 0.0f);
        EXPECT_EQ(control.SpeedFactor, speed);
        EXPECT_EQ(control.StartNormalizedTime, 0.0f);
        EXPECT_FLOAT_EQ(control.TransitionSpeed, 0.1f);
        EXPECT_EQ(State(e), AnimationControlStateType::Start);
    }
}

// A request needs exactly one of the two tags on. With both or neither, the control component is
// left alone, which means untouched defaults on a new enemy and the previous request on an older
// one.
TEST_F(StateAnimation, BothStatesOnOrBothOffGetNoRequestAndKeepTheLastOne) {
    const Ecs::Entity both = Enemy(true, true, float3(1.0f, 0.0f, 0.0f));
    const Ecs::Entity neither = Enemy(false, false, float3(1.0f, 0.0f, 0.0f));
    world.Frame();
    for (Ecs::Entity e : {both, neither}) {
        // The state is what rules out an attack request here, because these enemies' attack speed
        // is 1, the same as the default. The speed check below rules out locomotion, which would
        // have written 1.2.
        EXPECT_EQ(State(e), AnimationControlStateType::None);
        EXPECT_EQ(Control(e).SpeedFactor, 1.0f);  // the component's default, untouched
    }

    // A moving enemy turns attacking with its moving state still on: the locomotion request stays.
    const Ecs::Entity walker = Enemy(true, false, float3(0.5f, 0.0f, 0.0f));
    world.Frame();
    world.SetEnabled<AttackStateTag>(walker, true);
    world.Frame();
    // An attack request would have written clip 1 and a blend of 0, so both values show that the
    // earlier request survived.
    EXPECT_EQ(Control(walker).AnimationId, 0);
    EXPECT_FLOAT_EQ(Control(walker).BlendFactor, 0.5f);
}

// The attack speed of 2 differs from the default of 1 and from locomotion's 1.2, so the final
// check can only pass on a newly written attack request.
TEST_F(StateAnimation, SwitchingStateSwitchesTheClip) {
    const Ecs::Entity e = Enemy(true, false, float3(1.0f, 0.0f, 0.0f), 2.0f);
    world.Frame();
    EXPECT_EQ(Control(e).AnimationId, 0);
    world.SetEnabled<MoveStateTag>(e, false);
    world.SetEnabled<AttackStateTag>(e, true);
    world.Frame();
    EXPECT_EQ(Control(e).AnimationId, 1);
    EXPECT_EQ(Control(e).SpeedFactor, 2.0f);
}

// With the player behind the requests: a request repeated every frame for the clip that already
// plays must not restart it, or attackers would freeze on their first frames.
TEST_F(StateAnimation, RepeatedRequestsKeepTheClipPlayingUnderThePlayer) {
    // The two request systems were already added by the fixture, and they go on writing the same
    // attack request on every frame of this test.
    world.Add<Animation::AnimationPlayerSystem>();
    const Ecs::Entity e = Enemy(false, true, float3(0.0f), 1.0f);
    world.Manager().AddComponent<Animation::AnimationPlayerState>(e);
    world.Manager().AddBuffer<Animation::AnimationClip>(e);
    auto clips = world.Manager().GetBuffer<Animation::AnimationClip>(e);
    // The order of the adds matters, since a request's animation id is the index into this buffer:
    // first the locomotion clip at 0, then the attack clip at 1.
    clips.Add(Animation::AnimationClip{{}, 1.0f, Animation::AnimationClip::NoEvent, true});
    clips.Add(Animation::AnimationClip{{}, 10.0f, Animation::AnimationClip::NoEvent, false});

    // Starts below any possible clip time, so the first frame's comparison passes even at time
    // zero.
    float last = -1.0f;
    for (int frame = 0; frame < 5; ++frame) {
        world.Frame();
        const auto player = world.Get<Animation::AnimationPlayerState>(e);
        EXPECT_EQ(player.CurrentClip, 1);
        EXPECT_GT(player.CurrentTime, last) << "frame " << frame;
        last = player.CurrentTime;
    }
    // Five frames of 1/30 of a second at speed 1 add up to about 0.1667. A clip restarted by each
    // request would stay near a single frame's time.
    EXPECT_NEAR(last, 5.0f / 30.0f, 1e-4f);
}

}  // namespace
