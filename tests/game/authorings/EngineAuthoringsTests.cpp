/*
 * Loads scene files that use the engine's own authorings and checks the components they bake to,
 * or the message with which a bad file is refused. The fixture connects a scene runtime to a
 * baker, so each test only writes a JSON file, calls LoadScene and looks at the entity manager.
 * Refused loads surface as exceptions from LoadScene whose text starts with the scene file's path.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/animation/AnimationControl.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentSettings.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/render/RenderMesh.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "tests/game/TempAssetRoot.h"

namespace {

using namespace Velmora;

class EngineAuthoringFiles : public ::testing::Test {
protected:
    // All three steps must come before the first LoadScene: the types so that names in the files
    // can be resolved, the builder so that a scene can be made from its file, and the baker so
    // that loading also bakes. No template builder is set, as these scenes name no templates.
    void SetUp() override {
        RegisterGameTypes();
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
        baker.Attach(runtime);
    }

    Tests::TempAssetRoot assets;
    Ecs::EntityManager manager;
    // Built from manager, so manager has to be declared above it.
    Scenes::SceneBaker baker{manager};
    Scenes::SceneRuntime runtime;
};

// Every field is set to something other than its default, so a field left unregistered shows up.
TEST_F(EngineAuthoringFiles, SceneFilesNameEveryFieldOfTheEngineAuthorings) {
    assets.Write("Scenes/Arena.json", R"({
      "name": "Arena",
      "objects": [
        { "name": "Crab", "position": [2, 0, 5],
          "components": [
            { "type": "AgentAuthoring", "Speed": 4.5, "Acceleration": 12, "AngularSpeed": 90,
              "StoppingDistance": 0.75, "Radius": 0.6 },
            { "type": "PhysicsColliderAuthoring", "Shape": "Capsule", "IsTrigger": true, "Center": [0, 1, 0],
              "Radius": 0.4, "HalfExtents": [1, 2, 3], "Height": 1.8 },
            { "type": "AnimationControlAuthoring", "AnimationId": 1, "BlendFactor": 0.5, "SpeedFactor": 1.2,
              "StartNormalizedTime": 0.25, "TransitionSpeed": 0.1 },
            { "type": "RenderMeshAuthoring", "Shape": "Capsule", "Color": [0.9, 0.4, 0.3, 1], "Size": [0.7, 1.4, 0.7],
              "Offset": [0, 0.7, 0] } ] } ]
    })");
    runtime.LoadScene("Arena");

    // Finds the object by its agent component; this relies on the scene having exactly one agent.
    const Ecs::Entity crab = manager.GetSingletonEntity<Navigation::AgentBody>();
    const Navigation::AgentBody body = manager.GetComponentData<Navigation::AgentBody>(crab);
    // A freshly baked agent stands still, with its destination set to the object's own position,
    // (2, 0, 5) here, so it has nowhere to go until it is given a target.
    EXPECT_TRUE(body.IsStopped);
    EXPECT_EQ(body.Destination, float3(2, 0, 5));
    const Navigation::AgentSettings settings = manager.GetComponentData<Navigation::AgentSettings>(crab);
    EXPECT_FLOAT_EQ(settings.Speed, 4.5f);
    EXPECT_FLOAT_EQ(settings.Acceleration, 12);
    EXPECT_FLOAT_EQ(settings.AngularSpeed, 90);
    EXPECT_FLOAT_EQ(settings.StoppingDistance, 0.75f);
    EXPECT_FLOAT_EQ(settings.Radius, 0.6f);

    const Physics::PhysicsCollider collider = manager.GetComponentData<Physics::PhysicsCollider>(crab);
    EXPECT_EQ(collider.Shape, Physics::ColliderShape::Capsule);
    EXPECT_TRUE(collider.IsTrigger);
    EXPECT_EQ(collider.Center, float3(0, 1, 0));
    EXPECT_FLOAT_EQ(collider.Radius, 0.4f);
    // Half extents are carried over although the shape is a capsule: the bake copies the size
    // fields whatever the shape.
    EXPECT_EQ(collider.HalfExtents, float3(1, 2, 3));
    EXPECT_FLOAT_EQ(collider.Height, 1.8f);

    const Animation::AnimationControl control = manager.GetComponentData<Animation::AnimationControl>(crab);
    EXPECT_EQ(control.AnimationId, 1);
    EXPECT_FLOAT_EQ(control.BlendFactor, 0.5f);
    EXPECT_FLOAT_EQ(control.SpeedFactor, 1.2f);
    EXPECT_FLOAT_EQ(control.StartNormalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(control.TransitionSpeed, 0.1f);
    // The state component is not in the file; it is baked along with the control and begins at
    // Start.
    EXPECT_EQ(manager.GetComponentData<Animation::AnimationControlState>(crab).State,
              Animation::AnimationControlStateType::Start);

    const Render::RenderMesh look = manager.GetComponentData<Render::RenderMesh>(crab);
    EXPECT_EQ(look.Shape, Render::MeshShape::Capsule);
    EXPECT_EQ(look.Color, float4(0.9f, 0.4f, 0.3f, 1));
    EXPECT_EQ(look.Size, float3(0.7f, 1.4f, 0.7f));
    EXPECT_EQ(look.Offset, float3(0, 0.7f, 0));

    // Four authorings on one object share its one movable entity.
    EXPECT_EQ(manager.GetComponentData<Ecs::LocalTransform>(crab).Position, float3(2, 0, 5));
    // Exactly one, so none of the authorings made an entity of its own.
    EXPECT_EQ(manager.EntityCount(), 1);
}

// One negative axis is enough: only y is below zero in [1, -1, 1].
TEST_F(EngineAuthoringFiles, ANegativeColliderSizeInAFileRefusesTheLoad) {
    assets.Write("Scenes/Bad.json", R"({
      "name": "Bad",
      "objects": [
        { "name": "Cloud", "components": [ { "type": "PhysicsColliderAuthoring", "Shape": "Box",
                                            "HalfExtents": [1, -1, 1] } ] } ]
    })");
    try {
        runtime.LoadScene("Bad");
        // FAIL() returns from the test at once, so the entity count below is checked only after a
        // refusal.
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Scenes/Bad.json: PhysicsColliderAuthoring on 'Cloud': HalfExtents must not be negative");
    }
    // The refused object leaves no half-baked entity in the world.
    EXPECT_EQ(manager.EntityCount(), 0);
}

TEST_F(EngineAuthoringFiles, ARenderMeshWithABadSizeOrShapeRefusesTheLoad) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // The first case expects the full message. The second asks only that the unknown shape's name
    // appears, so the rest of that wording is free to change.
    for (const Case& c : {Case{R"("Size": [1, -1, 1])", "Scenes/Bad.json: RenderMeshAuthoring on 'Rock': Size must be finite and not negative"},
                          Case{R"("Shape": "Cone")", "Cone"}}) {
        // The same file is rewritten for each case and loaded again through the same runtime,
        // which therefore has to survive a refused load.
        assets.Write("Scenes/Bad.json", std::string(R"({ "name": "Bad", "objects": [ { "name": "Rock",
            "components": [ { "type": "RenderMeshAuthoring", )") + c.fields + " } ] } ] }");
        try {
            runtime.LoadScene("Bad");
            // Records the failure without returning, unlike FAIL(), so the other case still runs.
            ADD_FAILURE() << "loaded " << c.fields;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
