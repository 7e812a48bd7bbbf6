/*
 * Runs AnimationPlayerSystem in a small world and checks what it leaves in AnimationPlayerState. A
 * test spawns an entity with a clip table, writes a request through RunAnimation, steps
 * presentation frames of a chosen length and reads the state back. A clip id is an index into that
 * table. The system takes a request marked Start, turns the mark to Playing and from then on
 * advances the clip, the fade and the event count frame by frame.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationControl.h"
#include "engine/animation/AnimationPlayerState.h"
#include "engine/animation/AnimationPlayerSystem.h"
#include "engine/ecs/World.h"

namespace {

using namespace Velmora;
using namespace Velmora::Animation;

constexpr int32_t NoClip = AnimationPlayerState::NoClip;

// Times are powers of two apart so that the expected values are exact.
const AnimationClip Walk{{}, 1.0f, AnimationClip::NoEvent, true};
// The event time is a fraction of the length: 0.5 of 0.5 s.
const AnimationClip Bite{{}, 0.5f, 0.5f, false};  // its event at 0.25 s

class AnimationPlayer : public ::testing::Test {
protected:
    void SetUp() override { world.AddSystem<AnimationPlayerSystem>(); }

    // Clips get their ids from their order here, so by default Walk is 0 and Bite is 1.
    Ecs::Entity Spawn(std::initializer_list<AnimationClip> clips = {Walk, Bite}) {
        Ecs::EntityManager& m = world.EntityManager();
        const Ecs::Entity e = m.CreateEntity<AnimationControl, AnimationControlState, AnimationPlayerState>();
        auto table = m.AddBuffer<AnimationClip>(e);
        for (const AnimationClip& clip : clips) table.Add(clip);
        return e;
    }
    // Goes through RunAnimation, so even a repeat of the running clip marks the state Start again.
    void Request(Ecs::Entity e, int32_t id, float blend, float speed, float start, float transition) {
        Ecs::EntityManager& m = world.EntityManager();
        RunAnimation(m.GetComponentDataRW<AnimationControl>(e), m.GetComponentDataRW<AnimationControlState>(e), id,
                     blend, speed, start, transition);
    }
    // Adds to the total time before setting it, so the total and the delta agree, then runs the
    // presentation phase alone.
    void Frame(float delta) {
        world.SetTime(elapsed += delta, delta);
        world.UpdatePresentation();
    }
    AnimationPlayerState Player(Ecs::Entity e) { return world.EntityManager().GetComponentData<AnimationPlayerState>(e); }
    AnimationControlStateType State(Ecs::Entity e) {
        return world.EntityManager().GetComponentData<AnimationControlState>(e).State;
    }

    Ecs::World world;
    double elapsed = 0.0;
};

// Time moves by delta times speed, is wrapped for a loop and held at the length otherwise. Start
// is a fraction of the clip: Walk from 0.5 stands at 0.75 s after one frame of 0.25 s.
TEST_F(AnimationPlayer, AdvancesByTheFrameTimesTheSpeedFromTheFrameOfTheRequest) {
    struct Case {
        AnimationClip clip;
        float speed;
        float start;
        int frames;  // of 0.25 s
        float time;
    };
    const AnimationClip shortLoop{{}, 0.5f, AnimationClip::NoEvent, true};
    for (const Case& c : {
             Case{Walk, 1.0f, 0.0f, 1, 0.25f},      // already a frame in when first drawn
             Case{Walk, 1.0f, 0.0f, 3, 0.75f},
             Case{Walk, 1.0f, 0.0f, 5, 0.25f},      // looped once
             Case{Walk, 2.0f, 0.0f, 3, 0.5f},       // 1.5 s of clip
             Case{Walk, 1.0f, 0.5f, 1, 0.75f},      // starts halfway
             Case{Walk, 1.0f, 1.0f, 1, 0.25f},      // the end of a loop is its start
             Case{shortLoop, 1.0f, 0.0f, 9, 0.25f}, // 2.25 s through a 0.5 s loop
             Case{Bite, 1.0f, 0.0f, 1, 0.25f},
             Case{Bite, 1.0f, 0.0f, 5, 0.5f},       // holds its last pose
             Case{Bite, 1.0f, 2.0f, 1, 0.5f},       // a start past the end is the end
             Case{Walk, 0.0f, 0.5f, 4, 0.5f},       // speed 0 holds the pose
             Case{Walk, -1.0f, 0.5f, 4, 0.5f},      // and so does a negative one
         }) {
        SCOPED_TRACE(testing::Message() << "length " << c.clip.Length << " loop " << c.clip.Loop << " speed " << c.speed
                                        << " start " << c.start << " frames " << c.frames);
        // Entities of earlier cases stay in the world and play on; the checks read this one alone.
        const Ecs::Entity e = Spawn({c.clip});
        Request(e, 0, 0.0f, c.speed, c.start, 0.0f);
        Frame(0.25f);
        // Checked after the first frame, because that frame must both take up the request and
        // advance the clip.
        EXPECT_EQ(State(e), AnimationControlStateType::Playing);
        for (int i = 1; i < c.frames; ++i) Frame(0.25f);
        EXPECT_EQ(Player(e).CurrentClip, 0);
        EXPECT_FLOAT_EQ(Player(e).CurrentTime, c.time);
    }
}

// The weight is the time since the request divided by the transition time: frames of 0.125 s over
// 0.5 s give 0.25, 0.5 and 0.75. The fourth reaches 1 and drops the previous clip.
TEST_F(AnimationPlayer, CrossFadesFromTheClipThatPlayedOverTheTransitionTime) {
    const Ecs::Entity e = Spawn();
    // The first clip has nothing to fade from.
    Request(e, 0, 0.0f, 1.0f, 0.0f, 0.5f);
    Frame(0.25f);
    // Full weight at once, although a transition of 0.5 s was asked for.
    EXPECT_EQ(Player(e).PreviousClip, NoClip);
    EXPECT_EQ(Player(e).CurrentWeight(), 1.0f);

    Request(e, 1, 0.0f, 1.0f, 0.0f, 0.5f);
    const float weights[] = {0.25f, 0.5f, 0.75f};
    // Walk stood at 0.25 s when the fade began, so its first value is 0.25 + 0.125.
    const float walkTimes[] = {0.375f, 0.5f, 0.625f};  // the fading clip plays on at its own speed
    for (int i = 0; i < 3; ++i) {
        Frame(0.125f);
        SCOPED_TRACE(i);
        EXPECT_EQ(Player(e).CurrentClip, 1);
        EXPECT_EQ(Player(e).PreviousClip, 0);
        EXPECT_FLOAT_EQ(Player(e).CurrentWeight(), weights[i]);
        EXPECT_FLOAT_EQ(Player(e).PreviousTime, walkTimes[i]);
    }
    Frame(0.125f);
    EXPECT_EQ(Player(e).PreviousClip, NoClip);
    EXPECT_EQ(Player(e).CurrentWeight(), 1.0f);
    // Bite's time counts from the request, not from the end of the fade: four frames of 0.125 s.
    EXPECT_FLOAT_EQ(Player(e).CurrentTime, 0.5f);

    // A transition of 0 cuts.
    Request(e, 0, 0.0f, 1.0f, 0.0f, 0.0f);
    // After this one frame the old clip must be gone, with no partial weight in between.
    Frame(0.125f);
    EXPECT_EQ(Player(e).CurrentClip, 0);
    EXPECT_EQ(Player(e).PreviousClip, NoClip);
    EXPECT_EQ(Player(e).CurrentWeight(), 1.0f);
}

// The clip id decides whether a request is a repeat. The other values differ from the first
// request on purpose, so that a restart or a new fade would show in the time or in PreviousClip.
TEST_F(AnimationPlayer, ARepeatedRequestKeepsTheClipRunningAndOnlyTakesBlendAndSpeed) {
    const Ecs::Entity e = Spawn();
    Request(e, 0, 0.0f, 1.0f, 0.0f, 0.1f);
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    ASSERT_FLOAT_EQ(Player(e).CurrentTime, 0.75f);

    // Systems ask every frame; only blend and speed may change.
    Request(e, 0, 0.5f, 2.0f, 0.5f, 0.3f);
    // The new speed counts in this very frame: 0.25 s at speed 2 gives 0.5 s of clip.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(Player(e).CurrentTime, 0.25f);  // 0.75 + 0.5, looped; no restart at 0.5
    EXPECT_EQ(Player(e).PreviousClip, NoClip);      // and no fade
    EXPECT_EQ(Player(e).BlendFactor, 0.5f);
    EXPECT_EQ(Player(e).SpeedFactor, 2.0f);
    // A repeat is still taken up: the mark that Request set back to Start returns to Playing.
    EXPECT_EQ(State(e), AnimationControlStateType::Playing);

    // Repeating the clip that fades in lets the fade run on.
    Request(e, 1, 0.0f, 1.0f, 0.0f, 0.5f);
    Frame(0.125f);
    Request(e, 1, 0.25f, 0.0f, 0.0f, 0.5f);
    Frame(0.125f);
    EXPECT_EQ(Player(e).PreviousClip, 0);
    // The fade runs on frame time, not on the clip's speed: two frames of 0.125 s out of 0.5 s
    // make 0.5, though the second frame had speed 0.
    EXPECT_FLOAT_EQ(Player(e).CurrentWeight(), 0.5f);
    EXPECT_FLOAT_EQ(Player(e).CurrentTime, 0.125f);  // held from here at speed 0
    Frame(0.125f);
    EXPECT_FLOAT_EQ(Player(e).CurrentTime, 0.125f);
    EXPECT_EQ(Player(e).BlendFactor, 0.25f);
}

// An event counts in the frame that reaches it, the frame's end included, and not again in the
// next frame that sets out from it. The starting moment itself counts in the first frame. So 2.5 s
// of a 1 s loop with its event at 0.5 meets it at 0.5, 1.5 and 2.5, which makes three.
TEST_F(AnimationPlayer, ReportsTheEventOncePerPassOfTheCurrentClip) {
    struct Case {
        const char* what;
        AnimationClip clip;
        float start;
        std::vector<float> deltas;
        std::vector<int> counts;
    };
    const auto loopWithEventAt = [](float at) { return AnimationClip{{}, 1.0f, at, true}; };
    for (const Case& c : {
             Case{"a clip that ends holds past its event", Bite, 0.0f, {0.125f, 0.125f, 0.125f, 0.125f, 0.125f},
                  {0, 1, 0, 0, 0}},
             Case{"a clip that starts on its event", Bite, 0.5f, {0.125f, 0.125f}, {1, 0}},
             Case{"a loop, every pass", loopWithEventAt(0.5f), 0.0f, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
                  {0, 1, 0, 0, 0, 1, 0}},
             Case{"a loop, one long frame over passes", loopWithEventAt(0.5f), 0.0f, {2.5f}, {3}},
             Case{"a loop's event at its start", loopWithEventAt(0.0f), 0.0f, {0.5f, 0.5f, 0.5f}, {1, 1, 0}},
             Case{"a loop's event at its end", loopWithEventAt(1.0f), 0.0f, {0.5f, 0.5f, 0.5f}, {0, 1, 0}},
             Case{"an event outside 0..1", loopWithEventAt(1.5f), 0.0f, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
             Case{"a still clip", AnimationClip{{}, 0.0f, 0.0f, false}, 0.0f, {0.5f, 0.5f}, {0, 0}},
         }) {
        SCOPED_TRACE(c.what);
        const Ecs::Entity e = Spawn({c.clip});
        Request(e, 0, 0.0f, 1.0f, c.start, 0.0f);
        std::vector<int> counts;
        for (float delta : c.deltas) {
            Frame(delta);
            // Read after each frame, because the count covers that frame alone and falls back to 0
            // in the next.
            counts.push_back(Player(e).EventCount);
        }
        EXPECT_EQ(counts, c.counts);
    }
}

// Walk has no event, so a count above 0 could come only from the fading clip, which goes from
// 0.125 s to 0.375 s in the second frame.
TEST_F(AnimationPlayer, AClipFadingOutReportsNoEvent) {
    const Ecs::Entity e = Spawn({Walk, AnimationClip{{}, 1.0f, 0.25f, true}});
    Request(e, 1, 0.0f, 1.0f, 0.0f, 0.0f);
    Frame(0.125f);
    Request(e, 0, 0.0f, 1.0f, 0.0f, 1.0f);
    Frame(0.25f);  // the fading clip passes 0.25 here
    EXPECT_EQ(Player(e).PreviousClip, 1);
    EXPECT_EQ(Player(e).EventCount, 0);
}

TEST_F(AnimationPlayer, ARequestForAClipTheTableLacksWaitsAndChangesNothing) {
    const Ecs::Entity e = Spawn();
    Request(e, 1, 0.0f, 1.0f, 0.0f, 0.0f);
    Frame(0.125f);
    // The ids just past either end of a table of two.
    for (int32_t id : {2, -1}) {
        SCOPED_TRACE(id);
        Request(e, id, 0.5f, 3.0f, 0.0f, 0.0f);
        Frame(0.125f);
        // Still Start: the request stays pending while the clip that was running plays on at its
        // own blend and speed.
        EXPECT_EQ(State(e), AnimationControlStateType::Start);
        EXPECT_EQ(Player(e).CurrentClip, 1);
        EXPECT_EQ(Player(e).SpeedFactor, 1.0f);
    }
    // One frame before the loop and two inside it, each 0.125 s at the old speed of 1.
    EXPECT_FLOAT_EQ(Player(e).CurrentTime, 0.375f);

    // A table cut short under a playing clip drops the clip instead of reading past the table.
    Request(e, 0, 0.0f, 1.0f, 0.0f, 0.0f);
    Frame(0.125f);
    Request(e, 1, 0.0f, 1.0f, 0.0f, 1.0f);
    Frame(0.125f);
    // Both clip slots must be filled before the table is emptied, or the two checks below would
    // prove less.
    ASSERT_EQ(Player(e).PreviousClip, 0);
    world.EntityManager().GetBuffer<AnimationClip>(e).Clear();
    Frame(0.125f);
    EXPECT_EQ(Player(e).CurrentClip, NoClip);
    EXPECT_EQ(Player(e).PreviousClip, NoClip);
}

}  // namespace
