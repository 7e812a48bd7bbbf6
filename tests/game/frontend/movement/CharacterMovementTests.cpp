#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace
