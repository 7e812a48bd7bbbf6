/*
 * Moves a CharacterController through a small physics scene and checks where the object ends up.
 * The fixture builds the ground, a wall and the character, then runs one step before a test
 * begins. Move changes the transform at once, so positions are read straight after it, while
 * trigger events and moving bodies need further steps. The last test leaves out the physics world
 * to show what Move does alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/CharacterController.h"
#include "engine/scenephysics/Rigidbody.h"
#include "engine/scenephysics/SphereCollider.h"
#include "tests/engine/scenephysics/PhysicsTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::ScenePhysicsSupport;
using Journal = std::vector<std::string>;

// A character (radius 0.5, height 2) a little above the ground plane, a wall whose face is at x = 2.
class Character : public ::testing::Test {
protected:
    void SetUp() override {
        s.world.SetGroundPlane(0.0f);
        SceneObject& wall = s.Object("Wall", float3(2.5f, 1.0f, 0.0f));
        wall.AddComponent<BoxCollider>().Size = float3(1.0f, 2.0f, 20.0f);
        s.Activate(wall);
        // At height 2 the character reaches 1 below its centre, so from y = 1.25 its lowest point
        // is at 0.25, clear of the ground.
        body = &s.Object("Character", float3(0.0f, 1.25f, 0.0f));
        controller = &body->AddComponent<CharacterController>();
        s.Listen(*body);
        s.Activate(*body);
        s.Steps(1);
    }
    float3 Position() const { return body->GetTransform().Position(); }

    PhysicsScene s;
    SceneObject* body = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(Character, MovesFreelyWhereNothingIsInTheWay) {
    controller->Move(float3(-1.0f, 0.5f, 0.25f));
    EXPECT_EQ(Position(), float3(-1.0f, 1.75f, 0.25f));
}

TEST_F(Character, StopsAtAWallAndSlidesAlongIt) {
    controller->Move(float3(3.0f, 0.0f, 0.0f));
    // The wall's face at 2 less the radius 0.5 puts the centre at 1.5. It may stop slightly short
    // but not beyond, hence the one-sided check that follows.
    EXPECT_NEAR(Position().x, 1.5f, 0.01f);
    EXPECT_LE(Position().x, 1.5f);

    // Pushing into the wall at an angle keeps the part along it.
    controller->Move(float3(1.0f, 0.0f, 1.0f));
    EXPECT_NEAR(Position().x, 1.5f, 0.01f);
    EXPECT_NEAR(Position().z, 1.0f, 0.01f);

    // And moving away is never blocked.
    controller->Move(float3(-1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(Position().x, 0.5f, 0.01f);
}

TEST_F(Character, StandsOnTheGroundPlane) {
    controller->Move(float3(0.5f, -3.0f, 0.0f));
    // Half the height of 2 is 1, so the centre rests at y = 1 although the move asked for 3 down.
    EXPECT_NEAR(Position().y, 1.0f, 0.01f);
    EXPECT_GE(Position().y, 1.0f);
    EXPECT_NEAR(Position().x, 0.5f, 0.01f) << "slid along the ground";
}

TEST_F(Character, PassesThroughTriggersThatSeeIt) {
    SceneObject& zone = s.Object("Zone", float3(-2.0f, 1.0f, 0.0f));
    zone.AddComponent<BoxCollider>().IsTrigger = true;
    s.Listen(zone);
    s.Activate(zone);

    controller->Move(float3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(Position(), float3(-2.0f, 1.25f, 0.0f));
    s.Steps(1);
    // The journal is compared in order, and both sides of the pair are told about the overlap.
    EXPECT_EQ(s.Take(), (Journal{"Character enter Zone", "Zone enter Character"}));
}

TEST_F(Character, DynamicBodiesBumpIntoItAndDoNotMoveIt) {
    SceneObject& ball = s.Object("Ball", float3(-3.0f, 1.25f, 0.0f));
    Rigidbody& rolling = ball.AddComponent<Rigidbody>();
    rolling.UseGravity = false;
    ball.AddComponent<SphereCollider>();
    s.Activate(ball);
    rolling.SetLinearVelocity(float3(5.0f, 0.0f, 0.0f));

    s.Steps(60);
    // Two radii of 0.5 meet when the ball's centre is at x = -1. Unblocked, 5 units per second for
    // one second would carry it to x = 2.
    EXPECT_LT(ball.GetTransform().Position().x, -0.9f);
    EXPECT_LT(rolling.LinearVelocity().x, 0.01f);
    EXPECT_EQ(Position(), float3(0.0f, 1.25f, 0.0f));
}

// With no world to collide with, the motion is added to the position unchanged, downwards too.
TEST(CharacterWithoutWorld, TakesTheWholeMotion) {
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Bare");
    SceneObject& object = runtime.CreateObject(scene, "Character");
    CharacterController& controller = object.AddComponent<CharacterController>();
    runtime.Activate(object);
    controller.Move(float3(1.0f, -5.0f, 2.0f));
    EXPECT_EQ(object.GetTransform().Position(), float3(1.0f, -5.0f, 2.0f));
}

}  // namespace
