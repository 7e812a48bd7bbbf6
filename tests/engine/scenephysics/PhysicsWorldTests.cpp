/*
 * Covers the lifetime of a PhysicsWorld and its ties to the scene runtime. The tests create and
 * drop the world around live components, destroy and detach parts of bodies, drive steps from the
 * frame loop and load components from a scene file. BodyCount and ColliderCount show what the
 * world currently holds, and positions after some steps show whether it still simulates them.
 * Destroyed objects are counted out after EndOfFrame, so a test calls that before it reads the
 * counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/CapsuleCollider.h"
#include "engine/scenephysics/CharacterController.h"
#include "engine/scenephysics/Rigidbody.h"
#include "engine/scenephysics/ScenePhysicsTypes.h"
#include "engine/scenephysics/SphereCollider.h"
#include "tests/engine/scene/AssetTestSupport.h"
#include "tests/engine/scenephysics/PhysicsTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::ScenePhysicsSupport;
using Journal = std::vector<std::string>;

// Components may be enabled before the world exists, so its constructor has to collect them from
// the runtime. It must also register itself there, which is how Of finds it and how a second world
// is refused.
TEST(PhysicsWorld, BelongsToOneRuntimeAndTakesInWhatIsEnabledAlready) {
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Early");
    SceneObject& on = runtime.CreateObject(scene, "On");
    on.AddComponent<Rigidbody>();
    on.AddComponent<SphereCollider>();
    SceneObject& off = runtime.CreateObject(scene, "Off");
    off.AddComponent<BoxCollider>().SetEnabled(false);
    runtime.Activate(on);
    runtime.Activate(off);
    EXPECT_EQ(PhysicsWorld::Of(runtime), nullptr);

    auto world = std::make_unique<PhysicsWorld>(runtime);
    EXPECT_EQ(PhysicsWorld::Of(runtime), world.get());
    EXPECT_EQ(world->BodyCount(), 1);
    // Only the sphere counts: the box on the other object was disabled before activation.
    EXPECT_EQ(world->ColliderCount(), 1);
    // The failed construction must leave the first world registered, which the lookup after it
    // confirms.
    EXPECT_THROW(PhysicsWorld{runtime}, std::logic_error);
    EXPECT_EQ(PhysicsWorld::Of(runtime), world.get());

    world->Step(Step);
    EXPECT_LT(on.GetTransform().Position().y, 0.0f);

    // Gone before the components: they are left out of any world and no longer move.
    world.reset();
    EXPECT_EQ(PhysicsWorld::Of(runtime), nullptr);
    // With the world gone, disabling, enabling and destroying components must all work without
    // reaching for it.
    on.GetComponent<Rigidbody>()->SetEnabled(false);
    off.GetComponent<BoxCollider>()->SetEnabled(true);
    runtime.Destroy(on);
    runtime.EndOfFrame();
}

TEST(PhysicsWorld, DestroyingObjectsTakesTheirBodiesAndCollidersOut) {
    PhysicsScene s;
    s.world.SetGroundPlane(0.0f);
    SceneObject& body = s.Object("Body", float3(0.0f, 2.0f, 0.0f));
    body.AddComponent<Rigidbody>();
    body.AddComponent<SphereCollider>();
    SceneObject& arm = s.Object("Arm", float3(1.0f, 0.0f, 0.0f), &body);
    arm.AddComponent<BoxCollider>();
    SceneObject& hand = s.Object("Hand", float3(1.0f, 0.0f, 0.0f), &arm);
    // Triggers count as colliders as well, so sphere, box and capsule make three, while the single
    // Rigidbody at the root makes one body.
    hand.AddComponent<CapsuleCollider>().IsTrigger = true;
    s.Activate(body);
    s.Steps(2);
    EXPECT_EQ(s.world.BodyCount(), 1);
    EXPECT_EQ(s.world.ColliderCount(), 3);

    // A part of the body's shape goes first; the body carries on without it.
    s.runtime.Destroy(arm);
    s.runtime.EndOfFrame();
    EXPECT_EQ(s.world.ColliderCount(), 1);
    s.Steps(120);
    // The remaining sphere of radius 0.5 rests with its centre at 0.5, so the body still falls and
    // collides after losing part of its shape.
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.02f);

    s.runtime.Destroy(body);
    s.runtime.EndOfFrame();
    EXPECT_EQ(s.world.BodyCount(), 0);
    EXPECT_EQ(s.world.ColliderCount(), 0);
    // Stepping the emptied world would expose anything in it that still pointed at the destroyed
    // objects.
    s.Steps(2);

    // An object detached from its body (a limb thrown off) takes its collider with it.
    SceneObject& player = s.Object("Player", float3(0.0f, 1.0f, 0.0f));
    Rigidbody& playerBody = player.AddComponent<Rigidbody>();
    playerBody.IsKinematic = true;
    player.AddComponent<SphereCollider>();
    SceneObject& limb = s.Object("Limb", float3(2.0f, 0.0f, 0.0f), &player);
    BoxCollider& limbBox = limb.AddComponent<BoxCollider>();
    s.Activate(player);
    s.Steps(1);
    // The limb keeps its world position and starts from x = 2. Its collider is disabled before it
    // gets a body of its own, so it flies without a shape.
    limb.GetTransform().SetParent(nullptr, true);
    limbBox.SetEnabled(false);
    Rigidbody& thrown = limb.AddComponent<Rigidbody>();
    thrown.AddForce(float3(250.0f, 250.0f, 250.0f));
    s.Steps(10);
    // Passing 2.5 takes a real push on the limb's own body. The player must stay exactly where it
    // was, since the limb no longer belongs to it.
    EXPECT_GT(limb.GetTransform().Position().x, 2.5f);
    EXPECT_EQ(player.GetTransform().Position(), float3(0.0f, 1.0f, 0.0f));
}

// Notes each fixed update with the ball's height, and trigger stays, in one journal.
class StepProbe : public Component, public ITriggerListener {
public:
    // Holds the journal by pointer and does not own it, so the vector must outlive the component.
    // The test passes the scene's own journal, which Take then empties.
    explicit StepProbe(Journal& journal) : _journal(&journal) {}
    void OnFixedUpdate() override { _journal->push_back("fixed"); }
    void OnTriggerStay(Collider&) override { _journal->push_back("stay"); }

private:
    Journal* _journal;
};

TEST(PhysicsWorld, StepsAsOftenAsTheFrameLoopsPhysicsHookRuns) {
    Ecs::World entities;
    PhysicsScene s;
    App::FrameLoop loop(entities, s.runtime);
    // The world does not step by itself here: the loop calls this hook with its fixed time step,
    // and the scene must outlive the loop because it is captured by reference.
    loop.OnPhysicsStep([&s](const SceneTime& time) { s.world.Step(time.FixedDeltaTime); });

    SceneObject& zone = s.Object("Zone");
    zone.AddComponent<SphereCollider>().IsTrigger = true;
    zone.AddComponent<StepProbe>(s.journal);
    s.Activate(zone);
    SceneObject& ball = s.Object("Ball", float3(0.0f, 0.2f, 0.0f));
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    body.UseGravity = false;
    ball.AddComponent<SphereCollider>();
    s.Activate(ball);
    body.SetLinearVelocity(float3(0.0f, 1.0f, 0.0f));

    // The extra 1e-4 s keeps rounding from leaving the frame just short of three whole steps. It
    // stays in the loop as unused time.
    loop.RunFrame(Step * 3.0f + 1e-4f);
    // The first step brings the enter; each fixed update follows its step.
    EXPECT_EQ(s.Take(), (Journal{"fixed", "stay", "fixed", "stay", "fixed"}));
    // One unit per second over three steps is 0.05, so the ball reaches 0.25 and still overlaps
    // the zone.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.2f + 3.0f * Step, 1e-5f);

    // Half a step plus the small remainder is less than a whole step, so neither the hook nor a
    // fixed update runs.
    loop.RunFrame(Step * 0.5f);
    EXPECT_EQ(s.Take(), Journal{});
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.2f + 3.0f * Step, 1e-5f);
}

TEST(PhysicsWorld, SceneFilesSetTheComponentsFields) {
    // The second call must do nothing, because TypeRegistry throws when a type is registered
    // twice.
    ScenePhysics::RegisterScenePhysicsTypes();
    ScenePhysics::RegisterScenePhysicsTypes();
    Tests::SceneFiles::AssetTree assets;
    assets.Write("Scenes/PhysicsParts.json", R"({
        "name": "PhysicsParts",
        "objects": [
            { "name": "Ball", "position": [0, 4, 0],
              "components": [
                { "type": "Rigidbody", "Mass": 2.5, "Drag": 0.5, "AngularDrag": 1, "UseGravity": false,
                  "IsKinematic": true, "Constraints": "FreezeRotation" },
                { "type": "SphereCollider", "IsTrigger": true, "Center": [0, 1, 0], "Radius": 0.25 },
                { "type": "BoxCollider", "Size": [1, 2, 3] },
                { "type": "CapsuleCollider", "Radius": 0.1, "Height": 0.8, "Direction": "Z" },
                { "type": "CharacterController", "Radius": 0.3, "Height": 1.5, "Center": [0, 0.75, 0] }
              ] }
        ]
    })");
    SceneRuntime runtime;
    PhysicsWorld world(runtime);
    // The builder has to be set before LoadScene, which uses it to turn the file into objects.
    runtime.SetSceneBuilder(SceneLoader::Builder());
    Scene& scene = runtime.LoadScene("PhysicsParts");
    SceneObject& ball = *scene.Find("Ball");

    const Rigidbody& body = *ball.GetComponent<Rigidbody>();
    // The comparisons are exact: a number in the file has to arrive as the same float that the C++
    // literal gives.
    EXPECT_EQ(body.Mass, 2.5f);
    EXPECT_EQ(body.Drag, 0.5f);
    EXPECT_EQ(body.AngularDrag, 1.0f);
    EXPECT_FALSE(body.UseGravity);
    EXPECT_TRUE(body.IsKinematic);
    EXPECT_EQ(body.Constraints, RigidbodyConstraints::FreezeRotation);
    const SphereCollider& sphere = *ball.GetComponent<SphereCollider>();
    EXPECT_TRUE(sphere.IsTrigger);
    EXPECT_EQ(sphere.Center, float3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(sphere.Radius, 0.25f);
    EXPECT_EQ(ball.GetComponent<BoxCollider>()->Size, float3(1.0f, 2.0f, 3.0f));
    const CapsuleCollider& capsule = *ball.GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule.Radius, 0.1f);
    EXPECT_EQ(capsule.Height, 0.8f);
    // Enum fields are written by name in the file, so "Z" has to map back to the enumerator.
    EXPECT_EQ(capsule.Direction, CapsuleDirection::Z);
    const CharacterController& character = *ball.GetComponent<CharacterController>();
    EXPECT_EQ(character.Radius, 0.3f);
    EXPECT_EQ(character.Height, 1.5f);
    EXPECT_EQ(character.Center, float3(0.0f, 0.75f, 0.0f));

    // Loaded into a runtime with a world, they join it as they are activated.
    EXPECT_EQ(world.BodyCount(), 1);
    // The character controller is itself a collider, so it counts along with the sphere, box and
    // capsule.
    EXPECT_EQ(world.ColliderCount(), 4);
}

}  // namespace
