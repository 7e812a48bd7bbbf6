#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scenephysics/CharacterController.h"
#include "game/frontend/movement/CharacterMovement.h"
#include "tests/game/frontend/movement/MovementTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::ScenePhysicsSupport;
using namespace Velmora::Tests::MovementSupport;
using Velmora::Movements::CharacterMovement;

TEST(CharacterMovement, MovesTheControllerByTheFramesPlanUnlessPausedAndKeepsItInTheArena) {
    PhysicsScene s;
    SceneObject& object = s.Object("Player", float3(0.0f, 1.0f, 0.0f));
    object.AddComponent<CharacterController>();
    s.Activate(object);
    s.runtime.Time().DeltaTime = 0.5f;
    ObjectController controller(object);
    CharacterMovement mover(controller, 3.0f);

    mover.Tick({1, 0, 0});
    EXPECT_EQ(mover.PlannedMovement(), float3(1.5f, 0.0f, 0.0f));
    mover.FixedTick();
    EXPECT_NEAR(object.GetTransform().Position().x, 1.5f, 1e-4f);

    mover.Pause();
    mover.Tick({1, 0, 0});
    mover.FixedTick();
    EXPECT_NEAR(object.GetTransform().Position().x, 1.5f, 1e-4f);
    mover.Play();

    // Paused between the update that planned and the next physics step (the fight pauses from an
    // update; the fixed steps of the next frame come first): the body still stays where it is.
    mover.Tick({1, 0, 0});
    mover.Pause();
    mover.FixedTick();
    EXPECT_NEAR(object.GetTransform().Position().x, 1.5f, 1e-4f);
    EXPECT_EQ(mover.PlannedMovement(), float3(0.0f));
    mover.Play();

    object.GetTransform().SetPosition({-30.0f, -5.0f, 9.0f});
    mover.LateTick();
    EXPECT_EQ(object.GetTransform().Position(), float3(-20.0f, -2.0f, 9.0f));

    ObjectController bare(s.Object("Bare"));
    EXPECT_THROW(CharacterMovement(bare, 3.0f), std::invalid_argument);
    EXPECT_THROW(CharacterMovement(controller, -1.0f), std::invalid_argument);
}

// The physics runs 0..n fixed steps a frame (two at 30 frames a second); the distance covered must
// not depend on how the steps fall.
TEST(CharacterMovement, CoversSpeedTimesTimeHoweverThePhysicsStepsFall) {
    struct Case {
        const char* what;
        std::vector<int> stepsPerFrame;
    };
    const std::vector<Case> cases = {
        {"one step a frame", {1, 1, 1, 1}},
        {"two steps a frame", {2, 2, 2, 2}},
        {"frames without a step", {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        SceneObject& object = s.Object("Player", float3(0.0f, 1.0f, 0.0f));
        object.AddComponent<CharacterController>();
        s.Activate(object);
        s.runtime.Time().DeltaTime = 0.25f;
        ObjectController controller(object);
        CharacterMovement mover(controller, 2.0f);
        // A frame: its physics steps first, then the update that plans the next.
        for (int steps : c.stepsPerFrame) {
            for (int i = 0; i < steps; ++i) mover.FixedTick();
            mover.Tick({1, 0, 0});
        }
        mover.FixedTick();
        EXPECT_NEAR(object.GetTransform().Position().x, 2.0f * 0.25f * float(c.stepsPerFrame.size()), 1e-4f) << c.what;
    }
}

}  // namespace
