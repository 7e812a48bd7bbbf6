/*
 * Fires shakes at a camera listener inside a small scene and checks what the listener reports
 * after whole frames have run. A source turns its shape, seed and velocity into an impulse, the
 * listeners of the same runtime pick it up, and their offset, roll and impulse count are read back
 * between frames. The envelope is also checked directly, without a scene, because its timing
 * decides when the later tests may expect exact zeros. Shape and velocity faults are checked
 * through the log text and through the absence of a shake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/fx/CameraImpulseListener.h"
#include "engine/fx/CameraImpulseSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Fx;

constexpr float Frame60 = 1.0f / 60.0f;

// One impulse of this shape lasts 0.1 + 0.2 + 0.3 = 0.6 s, and the frame counts in the tests are
// worked out from that sum.
CameraImpulseShape TestShape() {
    CameraImpulseShape shape;
    shape.Attack = 0.1f;
    shape.Sustain = 0.2f;
    shape.Decay = 0.3f;
    shape.Frequency = 12;
    shape.Amplitude = 0.5f;
    shape.RollAmplitude = 3;
    return shape;
}

// A runtime with a camera that listens and any number of sources.
struct Rig {
    Rig() {
        camera.AddComponent<CameraImpulseListener>();
        runtime.Activate(camera);
    }

    // The object name "Source" is quoted in the expected log messages, so renaming it breaks those
    // tests. Shape and seed are set before activation.
    CameraImpulseSource& AddSource(uint32_t seed) {
        Scenes::SceneObject& object = runtime.CreateObject(scene, "Source");
        auto& source = object.AddComponent<CameraImpulseSource>();
        source.Shape = TestShape();
        source.Seed = seed;
        runtime.Activate(object);
        return source;
    }

    CameraImpulseListener& Listener() { return *camera.GetComponent<CameraImpulseListener>(); }

    void Frame(float delta = Frame60) {
        runtime.BeginFrame(delta);
        runtime.Update();
        runtime.LateUpdate();
        runtime.EndOfFrame();
    }

    // Declaration order matters: the scene and camera references come from the runtime, so it must
    // be constructed first, and the constructor body can then use the camera.
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    Scenes::SceneObject& camera = runtime.CreateObject(scene, "Camera");
};

TEST(CameraImpulseEnvelope, RisesHoldsFallsAndIsZeroOutsideTheImpulse) {
    const CameraImpulseShape shape = TestShape();
    struct Case {
        float age;
        float envelope;
    };
    // Ages cover both sides of each phase and its borders. At 0.05 the attack is half done (0.05 /
    // 0.1); at 0.45 the decay is 0.15 s into its 0.3 s, so half the strength is left.
    for (const Case& c : std::vector<Case>{{-0.01f, 0}, {0, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.25f, 1}, {0.3f, 1},
                                           {0.45f, 0.5f}, {0.6f, 0}, {5, 0}}) {
        SCOPED_TRACE(c.age);
        EXPECT_NEAR(CameraImpulse::Envelope(shape, c.age), c.envelope, 1e-5f);
    }
    // No attack: full strength at once.
    CameraImpulseShape sharp = shape;
    sharp.Attack = 0;
    EXPECT_EQ(CameraImpulse::Envelope(sharp, 0), 1.0f);
}

TEST(CameraImpulses, TheOffsetEndsExactlyAtZeroWhenTheEnvelopeEnds) {
    Rig rig;
    CameraImpulseSource& source = rig.AddSource(5);
    source.DefaultVelocity = {0.3f, -1, 0.2f};
    rig.Frame();
    source.GenerateImpulse();
    bool moved = false;
    bool rolled = false;
    // 0.6 s of impulse: 35 frames of 1/60 s are still inside it.
    for (int i = 0; i < 35; ++i) {
        rig.Frame();
        moved = moved || rig.Listener().Offset() != float3(0);
        rolled = rolled || rig.Listener().Roll() != 0.0f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(rolled);
    EXPECT_EQ(rig.Listener().ImpulseCount(), 1);
    rig.Frame();
    rig.Frame();
    // By now 37 frames, about 0.617 s, have passed since the impulse. After 36 the time would sit
    // right on the 0.6 s border, where rounding could decide the count.
    EXPECT_EQ(rig.Listener().ImpulseCount(), 0);
    for (int i = 0; i < 10; ++i) {
        // Exact comparisons on purpose: a tiny leftover offset would leave the camera slightly out
        // of place for good.
        EXPECT_EQ(rig.Listener().Offset(), float3(0));
        EXPECT_EQ(rig.Listener().Roll(), 0.0f);
        EXPECT_EQ(rig.Listener().Rotation(), Math::Identity());
        rig.Frame();
    }
}

TEST(CameraImpulses, ImpulsesAddUpAndTheGainScalesTheSum) {
    // The same two sources alone in two rigs and together in a third, its camera at gain 2.
    Rig first, second, both;
    CameraImpulseSource& a = first.AddSource(1);
    CameraImpulseSource& b = second.AddSource(2);
    CameraImpulseSource& bothA = both.AddSource(1);
    CameraImpulseSource& bothB = both.AddSource(2);
    // Both copies of the second source need the same velocity as well as the same seed, or the sum
    // of the single rigs would not match the shared one.
    b.DefaultVelocity = bothB.DefaultVelocity = {1, 0, 0};
    both.Listener().Gain = 2;

    a.GenerateImpulse();
    bothA.GenerateImpulse();
    for (Rig* rig : {&first, &second, &both}) rig->Frame();
    // The second impulse starts a few frames later, overlapping the first.
    for (int frame = 1; frame < 60; ++frame) {
        if (frame == 5) {
            b.GenerateImpulseWithForce(0.5f);
            bothB.GenerateImpulseWithForce(0.5f);
        }
        // All three rigs step together, so their impulses have the same age whenever they are
        // compared.
        for (Rig* rig : {&first, &second, &both}) rig->Frame();
        SCOPED_TRACE(frame);
        const float3 sum = (first.Listener().Offset() + second.Listener().Offset()) * 2.0f;
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(both.Listener().Offset()[axis], sum[axis], 1e-6f);
        EXPECT_NEAR(both.Listener().Roll(), (first.Listener().Roll() + second.Listener().Roll()) * 2.0f, 1e-5f);
    }
    // The later impulse has had 55 frames, about 0.92 s, so both are over and the sum must be
    // exactly zero.
    EXPECT_EQ(both.Listener().Offset(), float3(0));
}

TEST(CameraImpulses, TheSameSeedShakesTheSameAndAnotherDiffers) {
    Rig one, same, other;
    CameraImpulseSource* sources[] = {&one.AddSource(9), &same.AddSource(9), &other.AddSource(10)};
    for (CameraImpulseSource* s : sources) s->GenerateImpulse();
    bool differs = false;
    for (int i = 0; i < 30; ++i) {
        for (Rig* rig : {&one, &same, &other}) rig->Frame();
        EXPECT_EQ(one.Listener().Offset(), same.Listener().Offset());
        // One differing frame is enough, since two different shakes may still agree at some
        // instant.
        differs = differs || one.Listener().Offset() != other.Listener().Offset();
    }
    EXPECT_TRUE(differs);
}

TEST(CameraImpulses, OnlyEnabledListenersOfTheSourcesRuntimeFeelIt) {
    Rig rig, elsewhere;
    CameraImpulseSource& source = rig.AddSource(3);
    Scenes::SceneObject& spare = rig.runtime.CreateObject(rig.scene, "SpareCamera");
    auto& off = spare.AddComponent<CameraImpulseListener>();
    rig.runtime.Activate(spare);
    off.SetEnabled(false);
    source.GenerateImpulse();
    rig.Frame();
    elsewhere.Frame();
    EXPECT_EQ(rig.Listener().ImpulseCount(), 1);
    EXPECT_EQ(off.ImpulseCount(), 0);
    EXPECT_EQ(elsewhere.Listener().ImpulseCount(), 0);
    // Disabling a shaking camera lets go of its shake at once.
    rig.Listener().SetEnabled(false);
    // No frame runs between disabling and reading, so the zeros must come from the disabling
    // itself.
    EXPECT_EQ(rig.Listener().Offset(), float3(0));
    EXPECT_EQ(rig.Listener().ImpulseCount(), 0);
}

TEST(CameraImpulses, AShapeOrVelocityThatMakesNoSenseIsNamedAndDoesNotShake) {
    Rig rig;
    CameraImpulseSource& source = rig.AddSource(3);
    {
        // The shape is spoiled after activation, so it is the call to GenerateImpulse that has to
        // notice it. Each block has its own log capture, which keeps the two expected texts apart.
        source.Shape.Decay = -1;
        Tests::LogCapture log;
        source.GenerateImpulse();
        EXPECT_EQ(log.Text(), "CameraImpulseSource on 'Source' cannot shake: Decay must be 0 or more seconds (is -1)\n");
    }
    {
        source.Shape = TestShape();
        Tests::LogCapture log;
        source.GenerateImpulse(float3(0, std::nanf(""), 0));
        EXPECT_EQ(log.Text(), "CameraImpulseSource on 'Source' cannot shake: the velocity is not finite\n");
    }
    // A frame has to run before the count means anything, as an impulse accepted by mistake might
    // only show up then.
    rig.Frame();
    EXPECT_EQ(rig.Listener().ImpulseCount(), 0);
}

}  // namespace
