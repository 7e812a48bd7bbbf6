/*
 * Drives a world frame by frame and checks how its fixed-step group turns uneven frame deltas into
 * steps of equal length. Systems inside and outside the group write the clock they see, or a
 * count, to namespace-level variables, which the tests read once the frames have run.
 * FixedStepWorld resets that shared state, registers the recorders and advances the clock, so a
 * new fixture wipes the records of the one before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/ecs/World.h"
#include "support/LogCapture.h"

using namespace Velmora::Ecs;

namespace FixedStepTests {

std::vector<WorldTime> StepTimes;
std::vector<WorldTime> FrameTimes;
int PhysicsSteps = 0;

struct StepRecorder : ISystem {
    using UpdateInGroup = FixedStepSimulationSystemGroup;
    void OnUpdate(SystemState& state) { StepTimes.push_back(state.Time()); }
};
struct PhysicsStep : ISystem {
    using UpdateInGroup = PhysicsSystemGroup;
    void OnUpdate(SystemState&) { ++PhysicsSteps; }
};
struct FrameRecorder : ISystem {
    void OnUpdate(SystemState& state) { FrameTimes.push_back(state.Time()); }
};
class ThrowingStep : public SystemBase {
public:
    using UpdateInGroup = FixedStepSimulationSystemGroup;
    void OnUpdate(SystemState&) override { throw std::runtime_error("step failed"); }
};

// A world with recorders inside and outside the fixed-step group, its clock driven frame by frame.
struct FixedStepWorld {
    FixedStepWorld() {
        StepTimes.clear();
        FrameTimes.clear();
        PhysicsSteps = 0;
        SystemRegistry registry;
        registry.Add<FrameRecorder>().Add<StepRecorder>().Add<PhysicsStep>();
        world.CreateSystems(registry);
    }

    // Runs one frame of `delta` and returns how many steps it ran.
    int Frame(float delta) {
        // The world receives the time at the end of the frame: a first delta of 0.25 sets 10.25,
        // for a frame that began at 10.0.
        elapsed += delta;
        world.SetTime(elapsed, delta);
        const size_t before = StepTimes.size();
        world.Update();
        return int(StepTimes.size() - before);
    }

    World world;
    // Initialised before the constructor body runs, so the world must already own this group
    // before CreateSystems is called. It has to stay declared after `world`, which its initialiser
    // reads.
    FixedStepSimulationSystemGroup& group = *world.GetExistingSystem<FixedStepSimulationSystemGroup>();
    double elapsed = 10.0;
};

TEST(FixedStep, RunsOneStepPerWholeTimestepUpToTheCap) {
    struct Case {
        const char* what;
        float timestep;
        int maxSteps;
        std::vector<float> deltas;
        std::vector<int> steps;
    };
    // In the cap case 2.0 holds eight steps of 0.25; four run, four are dropped, and the next 0.25
    // gives one. In the partial case 0.875 is three steps plus 0.125; two run, one is dropped, and
    // the kept 0.125 joins the next 0.125 to make a step.
    const Case cases[] = {
        {"short frames accumulate", 0.25f, 4, {0.1f, 0.1f, 0.1f}, {0, 0, 1}},
        {"one, two and three steps", 0.25f, 4, {0.25f, 0.5f, 0.75f}, {1, 2, 3}},
        {"cap drops the whole steps beyond it", 0.25f, 4, {2.0f, 0.25f}, {4, 1}},
        {"a partial step survives the cap", 0.25f, 2, {0.875f, 0.125f}, {2, 1}},
        {"below the cap nothing is dropped", 0.25f, 2, {0.625f, 0.125f}, {2, 1}},
        {"default timestep", 1.0f / 60.0f, 4, {1.0f / 60.0f, 1.0f / 30.0f}, {1, 2}},
    };
    for (const Case& c : cases) {
        FixedStepWorld fixture;
        fixture.group.Timestep = c.timestep;
        fixture.group.MaxStepsPerFrame = c.maxSteps;
        std::vector<int> steps;
        for (float delta : c.deltas) steps.push_back(fixture.Frame(delta));
        EXPECT_EQ(steps, c.steps) << c.what;
        EXPECT_EQ(PhysicsSteps, int(StepTimes.size())) << c.what << ": the physics group steps with its parent";

        // The step clock starts where the first frame began and advances by exactly one step.
        const double firstFrameStart = 10.0;
        for (size_t i = 0; i < StepTimes.size(); ++i) {
            EXPECT_EQ(StepTimes[i].DeltaTime, c.timestep) << c.what;
            // Dropped steps do not move the step clock: in the first cap case the fifth step ends
            // at 11.25 while the frame clock reads 12.25.
            EXPECT_NEAR(StepTimes[i].ElapsedTime, firstFrameStart + double(i + 1) * c.timestep, 1e-9) << c.what << " step " << i;
        }
        // Systems outside the group see the frame.
        ASSERT_EQ(FrameTimes.size(), c.deltas.size()) << c.what;
        EXPECT_EQ(FrameTimes.back().DeltaTime, c.deltas.back()) << c.what;
        EXPECT_EQ(FrameTimes.back().ElapsedTime, fixture.elapsed) << c.what;
    }
}

TEST(FixedStep, DefaultsAreSixtyStepsPerSecondAndFourPerFrame) {
    FixedStepWorld fixture;
    EXPECT_EQ(fixture.group.Timestep, 1.0f / 60.0f);
    EXPECT_EQ(fixture.Frame(1.0f), 4);
}

TEST(FixedStep, AStepThatThrowsLeavesTheFrameClockInPlace) {
    FixedStepWorld fixture;
    World& world = fixture.world;
    world.AddSystem<ThrowingStep>();
    fixture.group.Timestep = 0.25f;
    Velmora::Tests::LogCapture log;
    // The exception neither escapes Update nor cancels the second step.
    EXPECT_EQ(fixture.Frame(0.5f), 2);
    EXPECT_NE(log.Text().find("System FixedStepTests::ThrowingStep threw: step failed"), std::string::npos);
    // Steps see a delta of 0.25, so reading 0.5 here shows that the frame's clock is back after
    // the throw.
    EXPECT_EQ(world.Time().DeltaTime, 0.5f);
    EXPECT_EQ(FrameTimes.back().DeltaTime, 0.5f);
}

}  // namespace FixedStepTests
