/*
 * Steps a particle emitter through chosen frame lengths and compares particle counts, billboards
 * and raw particle buffers with values worked out by hand. The fixture's Frame runs the scene
 * phases first, then lets the runner step the emitters and collect their billboards, so results
 * are read after a complete frame. Tests set the emitter's fields first and call Start afterwards;
 * those that play several variants clear the emitter with Stop(true) in between. Further tests
 * cover stop actions, rejected settings, which runner is current, and loading an emitter from a
 * template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/fx/FxTypes.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleRunner.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/engine/scene/AssetTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Fx;

// One emitter on its own object, stepped in quarter seconds (exact in binary, so ages and clocks
// land on the keys the tests name). Bursts only, no gravity, still particles and long lives
// unless a test says otherwise.
class ParticleEmitters : public ::testing::Test {
protected:
    // PlayOnAwake is off so that activating the object does not start the emitter before a test
    // has set it up. The fixed seed makes random draws repeat from run to run.
    ParticleEmitters() {
        emitter.PlayOnAwake = false;
        emitter.RateOverTime = 0;
        emitter.StartSpeed = {0, 0};
        emitter.StartLifetime = {100, 100};
        emitter.Shape = ParticleShape::Point;
        emitter.Seed = 7;
    }

    // Activation waits for the first Frame or Start, so a test can still change fields or add
    // components before the object wakes. The runner steps after LateUpdate and so sees the
    // transforms of the current frame. Tests that expect one billboard after several frames rely
    // on Collect replacing the old list, not adding to it.
    void Frame(float delta = 0.25f) {
        if (!activated) runtime.Activate(object);
        activated = true;
        runtime.BeginFrame(delta);
        runtime.Update();
        runtime.LateUpdate();
        runner.Update(runtime.Time());
        runner.Collect(billboards);
        runtime.EndOfFrame();
    }

    // The live particle count after each of `frames` frames.
    std::vector<int> Counts(int frames, float delta = 0.25f) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            Frame(delta);
            counts.push_back(emitter.ParticleCount());
        }
        return counts;
    }

    // Activates the object at most once, then plays explicitly, which makes it usable again for
    // every replay within a test.
    void Start() {
        if (!activated) runtime.Activate(object);
        activated = true;
        emitter.Play();
    }

    // Order matters here: the scene, object and emitter references and the runner all depend on
    // the runtime, so it is built first and destroyed last.
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    Scenes::SceneObject& object = runtime.CreateObject(scene, "Sparks");
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
    ParticleRunner runner{runtime};
    std::vector<Render::Billboard> billboards;
    bool activated = false;
};

TEST_F(ParticleEmitters, BurstsFireWhenTheClockPassesThemOncePerCycle) {
    emitter.Duration = 1;
    emitter.Bursts = {{0, 5}, {0.5f, 3}};
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        // Clears the particles and the clock of the pass before; without it the second pass would
        // start counting from 8 instead of 0.
        emitter.Stop(true);
        emitter.Looping = looping;
        Start();
        // A cycle is four frames. The burst of 5 falls in frame 1 and the burst of 3 in frame 3,
        // whose span starts at 0.5. When looping, frames 5 and 7 repeat them: 8 + 5 = 13, then 16.
        // Lives of 100 s mean that no death lowers the counts.
        const std::vector<int> expected = looping ? std::vector<int>{5, 5, 8, 8, 13, 13, 16}
                                                  : std::vector<int>{5, 5, 8, 8, 8, 8, 8};
        EXPECT_EQ(Counts(7), expected);
        EXPECT_EQ(emitter.IsEmitting(), looping);
    }
}

TEST_F(ParticleEmitters, AFrameLongerThanACycleFiresTheBurstsOfEveryCycleItSpans) {
    emitter.Duration = 0.5f;
    emitter.Bursts = {{0, 1}, {0.25f, 10}};
    // The expected 23 is 3 x 1 + 2 x 10.
    Start();
    // [0, 0.5) twice and [0, 0.2): three bursts at 0, two at 0.25.
    EXPECT_EQ(Counts(1, 1.2f), (std::vector<int>{23}));
}

TEST_F(ParticleEmitters, RateEmissionCarriesTheFractionToLaterFrames) {
    struct Case {
        float rate;
        float delta;
        std::vector<int> counts;
    };
    // At 2.5 a frame the running total is 2.5, 5, 7.5, 10, 12.5, and the whole part of it is the
    // count. Dropping the fraction each frame would give 2, 4, 6, 8, 10 instead. The 60 fps case
    // must stay last, because the checks after the loop carry on from its state.
    const std::vector<Case> cases = {
        {10, 0.25f, {2, 5, 7, 10, 12}},      // 2.5 a frame
        {1, 0.25f, {0, 0, 0, 1, 1}},         // one every four frames
        {3, 1.0f / 60.0f, {0, 0, 0, 0, 0}},  // 0.05 a frame: the first comes at frame 20
    };
    emitter.Duration = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        emitter.Stop(true);
        emitter.RateOverTime = c.rate;
        Start();
        EXPECT_EQ(Counts(int(c.counts.size()), c.delta), c.counts);
    }
    // The 60 fps case, continued: exactly 3 a second however the frames fall.
    const std::vector<int> later = Counts(55, 1.0f / 60.0f);
    // Five frames already ran inside the loop, so index 14 is frame 20, where 20 x 0.05 reaches
    // the first whole particle, and the last index is frame 60.
    EXPECT_EQ(later[14], 1);  // frame 20
    EXPECT_EQ(later[13], 0);
    EXPECT_EQ(later.back(), 3);  // frame 60
}

TEST_F(ParticleEmitters, AStepTooSmallToMoveTheClockEndsAtOnce) {
    emitter.Duration = 1;
    emitter.RateOverTime = 10;
    Start();
    Frame(0.5f);
    // Below the clock's resolution at 0.5 s: the step cannot advance it and must not spin.
    emitter.Simulate(1e-30f, float3(0.0f));
    // Adding 1e-30 to 0.5 gives 0.5 again in floating point, so a loop that waits for the clock to
    // reach the end of the step would never finish.
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_EQ(emitter.ParticleCount(), 5);
    Frame(0.5f);
    // Half a second at 10 a second adds 5 to the 5 already there, which shows that the tiny step
    // did not disturb the clock or the carried fraction.
    EXPECT_EQ(emitter.ParticleCount(), 10);

    // A cycle too short to count against the frame: one cycle a frame, not a spin.
    emitter.Stop(true);
    // A quarter second holds about 2.5e29 such cycles, far too many to walk through. With the rate
    // at zero, the burst of one particle counts the cycles that really ran.
    emitter.Duration = 1e-30f;
    emitter.RateOverTime = 0;
    emitter.Bursts = {{0, 1}};
    Start();
    Frame(0.25f);
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_EQ(emitter.ParticleCount(), 1);
}

TEST_F(ParticleEmitters, RateEmissionStopsAtTheEndOfAOneShotPlay) {
    emitter.Duration = 1;
    emitter.Looping = false;
    emitter.RateOverTime = 10;
    // The first two frames give 4 each. The third covers 0.8 to 1.2 s, of which only 0.2 s belongs
    // to the play, so it adds 2 and not 4.
    Start();
    // Only the second that was played counts, though the last frame runs past it.
    EXPECT_EQ(Counts(3, 0.4f), (std::vector<int>{4, 8, 10}));
    // This frame lies wholly after the end and must add nothing.
    EXPECT_EQ(Counts(1, 0.4f), (std::vector<int>{10}));
}

TEST_F(ParticleEmitters, AParticleDiesWhenItsAgeReachesItsLifetime) {
    emitter.Duration = 10;
    emitter.Bursts = {{0, 4}, {0.5f, 2}};
    emitter.StartLifetime = {1, 1};
    // The 4 from the first burst reach age 1 in frame 5. The 2 born in frame 3 reach it in frame
    // 7, which is why the next check expects zeros.
    Start();
    // Born at age 0, seen at ages 0, 0.25, 0.5 and 0.75, gone when 1 is reached.
    EXPECT_EQ(Counts(6), (std::vector<int>{4, 4, 6, 6, 2, 2}));
    EXPECT_EQ(Counts(2), (std::vector<int>{0, 0}));
}

TEST_F(ParticleEmitters, SizeAndColourFollowTheirKeysOverALife) {
    emitter.Duration = 10;
    emitter.Bursts = {{0, 1}};
    emitter.StartLifetime = {1, 1};
    // A start size other than 1 shows that the keys multiply it and do not replace it: at age 0.25
    // the key value is 0.75 and the size 2 x 0.75 = 1.5.
    emitter.StartSize = {2, 2};
    emitter.SizeOverLife = {{0, 1}, {1, 0}};
    emitter.ColorOverLife = {{0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 0.5f}}, {1, {0, 0, 1, 0}}};
    Start();
    struct Expected {
        float size;
        float4 color;
    };
    // Values between keys are linear. Age 0.25 is halfway from the first colour key to the second,
    // so alpha is (1 + 0.5) / 2 = 0.75; age 0.75 is halfway between the last two, so it is 0.25.
    const std::vector<Expected> byAge = {
        {2.0f, {1, 0, 0, 1}},               // 0
        {1.5f, {0.5f, 0.5f, 0, 0.75f}},     // 0.25
        {1.0f, {0, 1, 0, 0.5f}},            // 0.5, on the middle key
        {0.5f, {0, 0.5f, 0.5f, 0.25f}},     // 0.75
    };
    // A particle is not aged by the frame that bears it, so the first pass shows age 0 and pass i
    // shows age i x 0.25.
    for (size_t i = 0; i < byAge.size(); ++i) {
        SCOPED_TRACE(i);
        Frame();
        // Stops the test here if the billboard is missing, since the lines below index it.
        ASSERT_EQ(billboards.size(), 1u);
        EXPECT_FLOAT_EQ(billboards[0].Size, byAge[i].size);
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(billboards[0].Color[c], byAge[i].color[c]);
    }
}

TEST_F(ParticleEmitters, WithoutKeysParticlesKeepTheirStartSizeAndAreWhite) {
    emitter.Bursts = {{0, 3}};
    emitter.StartSize = {0.5f, 0.5f};
    Start();
    Frame();
    Frame();
    ASSERT_EQ(billboards.size(), 3u);
    for (const Render::Billboard& b : billboards) {
        EXPECT_EQ(b.Size, 0.5f);
        EXPECT_EQ(b.Color, float4(1));
    }
}

TEST_F(ParticleEmitters, NoMoreThanMaxParticlesLiveAndBirthsBeyondAreDropped) {
    emitter.Duration = 10;
    emitter.MaxParticles = 20;
    // The first burst asks for 50 and gets 20. If the other 30 were kept waiting, they would
    // appear in frame 5, when the first 20 die and make room.
    emitter.Bursts = {{0, 50}, {0.5f, 5}};
    emitter.StartLifetime = {1, 1};
    Start();
    // Full at once; the second burst finds no room; the 20 die together at age 1 and nothing
    // held back comes later.
    EXPECT_EQ(Counts(6), (std::vector<int>{20, 20, 20, 20, 0, 0}));
    EXPECT_EQ(billboards.size(), 0u);

    // Bursts that add up past what an int holds still fill the room, however many cycles a
    // frame spans.
    emitter.Stop(true);
    // A quarter-second frame starts cycles at 0, 0.1 and 0.2 s, so three bursts ask for
    // 3,000,000,000 particles, above the 2,147,483,647 a 32-bit int can hold. A sum that wrapped
    // to a negative number would give birth to none.
    emitter.Duration = 0.1f;
    emitter.Bursts = {{0, 1'000'000'000}};
    Start();
    EXPECT_EQ(Counts(1), (std::vector<int>{20}));
}

TEST_F(ParticleEmitters, TheStopActionRunsOnceWhenTheLastParticleDies) {
    emitter.Duration = 0.5f;
    emitter.Looping = false;
    emitter.Bursts = {{0, 3}};
    // Lives are drawn at random, but one above 0.75 and up to 1 s outlasts frame 4 (age 0.75) and
    // ends in frame 5 (age 1), so the expected frame does not hang on the exact draw.
    emitter.StartLifetime = {0.75f, 1};
    emitter.StopAction = ParticleStopAction::Callback;
    int stopped = 0;
    // The check inside the handler fixes the order: by the time it is called, the emitter must
    // already count as dead.
    emitter.Stopped.Add(Core::Delegate<void(ParticleEmitter&)>::FromCallable([&](ParticleEmitter& e) {
        EXPECT_EQ(&e, &emitter);
        EXPECT_FALSE(e.IsAlive());
        ++stopped;
    }));
    Start();
    std::vector<int> calls;
    std::vector<bool> playing;
    for (int i = 0; i < 8; ++i) {
        Frame();
        calls.push_back(stopped);
        playing.push_back(emitter.IsPlaying());
    }
    // Emission ends at 0.5; the longest life ends by frame 5 (age 1).
    EXPECT_EQ(calls, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));
    // Frames 3 and 4 still count as playing although emission ended at 0.5 s, because particles
    // remain. An explicit Stop is different: below, IsPlaying turns false at once while IsAlive
    // stays true.
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, false, false, false, false}));

    // A second play ends a second time; stopping early waits for the particles, clearing does not.
    Start();
    Frame();
    emitter.Stop();
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.IsAlive());
    Frame();
    // Still 1: the particle lives left over from the stopped play hold the action back.
    EXPECT_EQ(stopped, 1);
    // Clearing removes the last particles, so the action has run by the end of the next frame,
    // without waiting for their lives to end.
    emitter.Stop(true);
    Frame();
    EXPECT_EQ(stopped, 2);
    // Runs past the time the cleared particles would have died, to catch a second call for the
    // same play.
    Counts(4);
    EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleEmitters, DisableAndDestroyStopActionsActOnTheObject) {
    emitter.Duration = 0.25f;
    emitter.Looping = false;
    emitter.Bursts = {{0, 1}};
    emitter.StartLifetime = {0.5f, 0.5f};

    emitter.StopAction = ParticleStopAction::Disable;
    Start();
    // The particle is born in frame 1 and is 0.25 s old in frame 2, so the object must still be
    // active. Frame 3 brings it to its 0.5 s life and triggers the action.
    Counts(2);
    EXPECT_TRUE(object.ActiveSelf());
    Frame();
    EXPECT_FALSE(object.ActiveSelf());

    // Enabling it again plays it on awake; this time it is destroyed.
    emitter.PlayOnAwake = true;
    emitter.StopAction = ParticleStopAction::Destroy;
    // The handle is what the test asks afterwards, because the plain object and emitter references
    // must not be used once the object is destroyed.
    Scenes::Handle<Scenes::SceneObject> handle(&object);
    object.SetActive(true);
    EXPECT_TRUE(emitter.IsPlaying());
    Counts(2);
    EXPECT_TRUE(handle);
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(ParticleEmitters, DisablingClearsTheParticlesWithoutTheStopAction) {
    emitter.Bursts = {{0, 4}};
    emitter.StopAction = ParticleStopAction::Callback;
    int stopped = 0;
    emitter.Stopped.Add(Core::Delegate<void(ParticleEmitter&)>::FromCallable([&](ParticleEmitter&) { ++stopped; }));
    Start();
    Frame();
    object.SetActive(false);
    // Read before another frame runs: deactivating the object clears the particles by itself.
    EXPECT_EQ(emitter.ParticleCount(), 0);
    // Extra frames give a delayed stop action the chance to show itself; the count of calls must
    // stay at 0.
    Counts(3);
    EXPECT_EQ(runner.ParticleCount(), 0);
    EXPECT_EQ(stopped, 0);
}

TEST_F(ParticleEmitters, WorldSpaceParticlesStayWhereTheyWereBornLocalOnesFollowTheObject) {
    emitter.Bursts = {{0, 1}};
    for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        SCOPED_TRACE(int(space));
        emitter.Stop(true);
        emitter.SimulationSpace = space;
        // The pass before left the object at (4, 0, 2), so the starting place is set again before
        // playing.
        object.GetTransform().LocalPosition = {1, 0, 0};
        object.GetTransform().LocalRotation = Math::Identity();
        Start();
        Frame();
        ASSERT_EQ(billboards.size(), 1u);
        EXPECT_EQ(billboards[0].Position, float3(1, 0, 0));

        object.GetTransform().LocalPosition = {4, 0, 2};
        Frame();
        ASSERT_EQ(billboards.size(), 1u);
        // Billboards are in world space for both settings. The local particle sits at the object's
        // origin, so it appears wherever the object now is.
        const float3 expected = space == ParticleSimulationSpace::World ? float3(1, 0, 0) : float3(4, 0, 2);
        EXPECT_EQ(billboards[0].Position, expected);
    }
}

TEST_F(ParticleEmitters, GravityPullsWorldDownwardsInEitherSpace) {
    emitter.Bursts = {{0, 1}};
    emitter.GravityModifier = 2;
    runner.Gravity = {0, -4, 0};
    // The object lies on its side, so its own down is not the world's; scaled, its units are not
    // the world's either.
    object.GetTransform().LocalRotation = glm::angleAxis(glm::radians(90.0f), float3(0, 0, 1));
    // Turned 90 degrees about z, the object's own down points along world +x, so gravity left
    // unconverted would show up in x. At scale 2, a local step of -0.5 would look like -1 in the
    // world, so the pull has to be divided by the scale too.
    for (float scale : {1.0f, 2.0f}) {
        object.GetTransform().LocalScale = float3(scale);
        for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
            SCOPED_TRACE(::testing::Message() << "space " << int(space) << ", scale " << scale);
            emitter.Stop(true);
            emitter.SimulationSpace = space;
            Start();
            Frame();  // born at rest at the origin
            // Velocity is updated before position. The other order would leave the particle at 0
            // in this frame, since it was born at rest.
            Frame();  // v = -8 * 0.25 = -2, moved -2 * 0.25
            ASSERT_EQ(billboards.size(), 1u);
            EXPECT_NEAR(billboards[0].Position.x, 0.0f, 1e-5f);
            EXPECT_NEAR(billboards[0].Position.y, -0.5f, 1e-5f);
        }
    }
}

TEST_F(ParticleEmitters, ShapesPlaceAndAimTheirParticles) {
    emitter.Bursts = {{0, 200}};
    emitter.StartSpeed = {1, 1};
    emitter.Radius = 2;
    emitter.Angle = 30;
    object.GetTransform().LocalPosition = {10, 0, 0};
    const float cosAngle = std::cos(glm::radians(30.0f));
    for (auto shape : {ParticleShape::Point, ParticleShape::Sphere, ParticleShape::Cone}) {
        SCOPED_TRACE(int(shape));
        emitter.Stop(true);
        emitter.Shape = shape;
        Start();
        Frame();
        // Read in the frame of birth, so positions are still the spawn points and have not yet
        // been moved by the velocities.
        const ParticleBuffer& p = emitter.Particles();
        ASSERT_EQ(p.Count(), 200u);
        for (size_t i = 0; i < p.Count(); ++i) {
            const float3 local = p.Positions[i] - float3(10, 0, 0);
            const float3 velocity = p.Velocities[i];
            // With speed 1 the velocity is a unit vector, so the dot product and the z component
            // below are plain cosines.
            ASSERT_NEAR(glm::length(velocity), 1.0f, 1e-5f);
            switch (shape) {
                case ParticleShape::Point:
                    ASSERT_EQ(local, float3(0));
                    break;
                case ParticleShape::Sphere:
                    ASSERT_LE(glm::length(local), 2.0f + 1e-5f);
                    // A cosine of 1 means the particle flies straight outwards from the centre.
                    ASSERT_NEAR(glm::dot(glm::normalize(local), velocity), 1.0f, 1e-4f);
                    break;
                case ParticleShape::Cone:
                    // The cone starts on a flat disc at z = 0 and aims along +z; a z component of
                    // at least cos 30, about 0.866, keeps the direction within the 30 degree
                    // angle.
                    ASSERT_EQ(local.z, 0.0f);
                    ASSERT_LE(glm::length(local), 2.0f + 1e-5f);
                    ASSERT_GE(velocity.z, cosAngle - 1e-5f);
                    break;
            }
        }
    }
}

TEST_F(ParticleEmitters, TheSameSeedGivesTheSameParticles) {
    emitter.Bursts = {{0, 20}};
    emitter.Shape = ParticleShape::Sphere;
    emitter.StartSize = {0.1f, 1};
    ParticleEmitter& twin = object.AddComponent<ParticleEmitter>();
    ParticleEmitter& other = object.AddComponent<ParticleEmitter>();
    // New components start with default settings, so whatever affects the emission or the draws is
    // copied over. That leaves the seed as the one difference between the emitters.
    for (ParticleEmitter* e : {&twin, &other}) {
        e->PlayOnAwake = false;
        e->RateOverTime = 0;
        e->Shape = emitter.Shape;
        e->Bursts = emitter.Bursts;
        e->StartSize = emitter.StartSize;
    }
    twin.Seed = emitter.Seed;
    other.Seed = emitter.Seed + 1;
    // Activates the object with all three emitters on it. The added ones have PlayOnAwake off and
    // therefore need their own Play calls.
    Start();
    twin.Play();
    other.Play();
    Frame();
    // Exact equality of whole arrays: the same seed must give the same draws in the same order,
    // even with the emitters side by side on one object.
    EXPECT_EQ(twin.Particles().Positions, emitter.Particles().Positions);
    EXPECT_EQ(twin.Particles().Sizes, emitter.Particles().Sizes);
    EXPECT_NE(other.Particles().Positions, emitter.Particles().Positions);
}

TEST_F(ParticleEmitters, SettingsThatMakeNoSenseAreNamedAndNothingPlays) {
    struct Case {
        std::function<void(ParticleEmitter&)> set;
        std::string message;
    };
    // Each setter spoils a fresh emitter, so the message can name only that setting. The burst
    // case leaves Duration at its default, which the message shows as 1; the range is half open,
    // so a burst exactly at Duration is outside as well.
    const std::vector<Case> cases = {
        {[](ParticleEmitter& e) { e.Duration = 0; }, "Duration must be above 0 (is 0)"},
        {[](ParticleEmitter& e) { e.Bursts = {{1.5f, 1}}; }, "Bursts[0].Time 1.5 is outside [0, Duration 1)"},
        {[](ParticleEmitter& e) { e.StartLifetime = {2, 1}; }, "StartLifetime has Min 2 above Max 1"},
        {[](ParticleEmitter& e) { e.StartLifetime = {0, 1}; }, "StartLifetime must be above 0 (Min is 0)"},
        {[](ParticleEmitter& e) { e.ColorOverLife = {{0.5f, {}}, {0.25f, {}}}; },
         "ColorOverLife[1].Time 0.25 comes before the key ahead of it"},
        {[](ParticleEmitter& e) { e.MaxParticles = -1; }, "MaxParticles -1 is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Scenes::SceneObject& broken = runtime.CreateObject(scene, "Broken");
        ParticleEmitter& bad = broken.AddComponent<ParticleEmitter>();
        c.set(bad);
        // Has to exist before activation, because the message is logged while the object wakes. A
        // new capture per pass keeps the texts from adding up.
        Tests::LogCapture log;
        runtime.Activate(broken);  // plays on awake
        EXPECT_EQ(log.Text(), "ParticleEmitter on 'Broken' cannot play: " + c.message + "\n");
        EXPECT_FALSE(bad.IsPlaying());
        Frame();
        EXPECT_EQ(bad.ParticleCount(), 0);
    }
}

TEST_F(ParticleEmitters, TheRunnerStepsOnlyItsOwnRuntimeAndIsTheCurrentOne) {
    EXPECT_EQ(ParticleRunner::Current(), &runner);
    Scenes::SceneRuntime otherRuntime;
    Scenes::SceneObject& elsewhere = otherRuntime.CreateObject(otherRuntime.CreateScene("Other"), "Elsewhere");
    ParticleEmitter& foreign = elsewhere.AddComponent<ParticleEmitter>();
    foreign.Bursts = {{0, 3}};
    otherRuntime.Activate(elsewhere);
    emitter.Bursts = {{0, 2}};
    Start();
    Frame();
    // The foreign emitter plays on awake, yet the frame steps only the fixture's runner, which is
    // bound to the other runtime, so nothing is born.
    EXPECT_EQ(foreign.ParticleCount(), 0);
    EXPECT_EQ(billboards.size(), 2u);
    {
        ParticleRunner second(otherRuntime);
        EXPECT_EQ(ParticleRunner::Current(), &second);
        second.Update(otherRuntime.Time());
    }
    // The newest runner takes over as current, and its end clears the entry. The fixture's runner
    // is still alive but does not get its place back.
    EXPECT_EQ(ParticleRunner::Current(), nullptr);
}

TEST(ParticleFiles, AnEmitterComesFromATemplateWithItsCurvesAndEnums) {
    Tests::SceneFiles::AssetTree assets;
    // Registration comes before instantiating, since the template names its component type and
    // enum values as text that has to be looked up.
    RegisterFxTypes();
    assets.Write("Templates/Spark.json", R"({
      "name": "Spark",
      "components": [ { "type": "ParticleEmitter", "Duration": 2, "Looping": false, "PlayOnAwake": false,
                        "Bursts": [ { "Time": 0, "Count": 12 } ], "RateOverTime": 0,
                        "StartLifetime": { "Min": 0.5, "Max": 0.75 },
                        "SizeOverLife": [ { "Time": 0, "Size": 1 }, { "Time": 1, "Size": 0 } ],
                        "ColorOverLife": [ { "Time": 1, "Color": [1, 0.5, 0, 0] } ],
                        "Shape": "Sphere", "SimulationSpace": "Local", "StopAction": "Destroy", "Seed": 3 } ]
    })");
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    Scenes::SceneObject& copy = Scenes::Instantiate(Scenes::TemplateRef{"Spark"}, scene);
    const ParticleEmitter* e = copy.GetComponent<ParticleEmitter>();
    // Stops the test if the component was not created, as the checks below go through this
    // pointer.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Duration, 2);
    EXPECT_FALSE(e->Looping);
    ASSERT_EQ(e->Bursts.size(), 1u);
    EXPECT_EQ(e->Bursts[0].Count, 12);
    EXPECT_EQ(e->StartLifetime.Max, 0.75f);
    ASSERT_EQ(e->SizeOverLife.size(), 2u);
    ASSERT_EQ(e->ColorOverLife.size(), 1u);
    EXPECT_EQ(e->ColorOverLife[0].Color, float4(1, 0.5f, 0, 0));
    EXPECT_EQ(e->Shape, ParticleShape::Sphere);
    EXPECT_EQ(e->SimulationSpace, ParticleSimulationSpace::Local);
    EXPECT_EQ(e->StopAction, ParticleStopAction::Destroy);
    EXPECT_EQ(e->Seed, 3u);
}

}  // namespace
