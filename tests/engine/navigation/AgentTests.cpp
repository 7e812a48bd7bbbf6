/*
 * Covers the agent's movement state on its own and the baking of authored agents into entities.
 * The first tests call Stop and SetDestination on plain AgentBody values. The baking tests build
 * scene objects, run the scene baker over them and read the resulting components back from the
 * entity manager. The fixture shares one manager and one baker within a test, so whatever a bake
 * leaves behind is visible to the checks after it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/navigation/AgentAuthoring.h"
#include "engine/navigation/AgentBody.h"
#include "engine/navigation/AgentSettings.h"
#include "engine/scene/BakerRegistry.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"

namespace {

using namespace Velmora;
using namespace Velmora::Navigation;

// The velocity is written after SetDestination, giving a body that is under way and not stopped.
AgentBody Walking(const float3& destination, const float3& velocity) {
    AgentBody body;
    body.SetDestination(destination);
    body.Velocity = velocity;
    return body;
}

TEST(AgentBody, StopZeroesTheVelocityAndKeepsTheDestination) {
    struct Case {
        const char* name;
        AgentBody before;
    };
    AgentBody standing;
    standing.Destination = float3(4, 0, 4);
    const Case cases[] = {
        {"walking", Walking(float3(1, 0, 2), float3(0.5f, 0, -3))},
        {"already stopped", standing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy, so the destination can be compared with the untouched case afterwards.
        AgentBody body = c.before;
        body.Stop();
        EXPECT_TRUE(body.IsStopped);
        EXPECT_EQ(body.Velocity, float3(0.0f));
        EXPECT_EQ(body.Destination, c.before.Destination);
    }
}

TEST(AgentBody, SetDestinationStoresTheGoalAndClearsTheStopWithoutTouchingTheVelocity) {
    AgentBody body = Walking(float3(1, 0, 1), float3(2, 0, 0));
    body.SetDestination(float3(-3, 0, 7));
    EXPECT_EQ(body.Destination, float3(-3, 0, 7));
    EXPECT_FALSE(body.IsStopped);
    EXPECT_EQ(body.Velocity, float3(2, 0, 0));

    // Only a set-destination ends a stop, even one naming the point the agent already heads for.
    body.Stop();
    body.SetDestination(body.Destination);
    EXPECT_FALSE(body.IsStopped);
    EXPECT_EQ(body.Destination, float3(-3, 0, 7));
    // The velocity was zeroed by the Stop above, and clearing the stop must not bring the old (2,
    // 0, 0) back.
    EXPECT_EQ(body.Velocity, float3(0.0f));
}

// Keeps the baked template's entity so that a test can find it through the singleton and
// instantiate it. VisitEntities passes the handle by reference, so a visitor can also replace it.
struct Spawns : Ecs::IComponentData {
    Ecs::Entity Template;
    void VisitEntities(auto&& visit) { visit(Template); }
};
struct SpawnerAuthoring : Scenes::Component {};
// The spawner asks for no transform of its own, while its template is requested as movable. Asking
// for "Crab" relies on the template builder, which therefore has to be set before the bake.
struct SpawnerBaker final : Scenes::Baker<SpawnerAuthoring> {
    void Bake(const SpawnerAuthoring&) override {
        AddComponent(GetEntity(Scenes::TransformUsageFlags::None),
                     Spawns{{}, GetTemplateEntity("Crab", Scenes::TransformUsageFlags::Dynamic)});
    }
};

class AgentBaking : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the same baker is registered repeatedly and
    // registration has to allow that.
    void SetUp() override { Scenes::BakerRegistry::Register<AgentAuthoring, AgentBaker>(); }

    Scenes::SceneObject& Object(const char* name, Scenes::SceneObject* parent = nullptr) {
        return runtime.CreateObject(scene, name, parent);
    }
    // Bakes the scene and returns its single agent. Templates are included in the query, so a
    // stray one would be counted as well. The count uses EXPECT because ASSERT cannot be used in a
    // function that returns a value; with no agent a null entity comes back.
    Ecs::Entity BakeOne() {
        baker.Bake(scene);
        const auto agents =
            manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AgentBody>().WithTemplates()).ToEntityArray();
        EXPECT_EQ(agents.size(), 1u);
        return agents.empty() ? Ecs::Entity{} : agents[0];
    }

    // The order of these members matters: the baker is built from the manager, and the scene
    // reference is obtained from the runtime, so each must follow what it depends on.
    Ecs::EntityManager manager;
    Scenes::SceneBaker baker{manager};
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
};

TEST_F(AgentBaking, StartsStoppedAtItsOwnWorldPositionOnAMovableEntity) {
    Scenes::SceneObject& group = Object("Enemies");
    group.GetTransform().LocalPosition = float3(10, 0, -2);
    Scenes::SceneObject& crab = Object("Crab", &group);
    crab.GetTransform().LocalPosition = float3(1, 0.5f, 3);
    AgentAuthoring& agent = crab.AddComponent<AgentAuthoring>();
    agent.Speed = 4.5f;
    agent.Acceleration = 20;
    agent.AngularSpeed = 720;
    agent.StoppingDistance = 1.25f;
    agent.Radius = 0.8f;

    const Ecs::Entity e = BakeOne();
    const AgentBody body = manager.GetComponentData<AgentBody>(e);
    EXPECT_TRUE(body.IsStopped);
    // The parent's and child's offsets add up: (10, 0, -2) and (1, 0.5, 3) give (11, 0.5, 1).
    // Using the local position alone would send the agent to (1, 0.5, 3).
    EXPECT_EQ(body.Destination, float3(11, 0.5f, 1));
    EXPECT_EQ(body.Velocity, float3(0.0f));
    // The entity's own transform holds the world position too, not the offset from the group, so
    // position and destination agree from the start.
    EXPECT_EQ(manager.GetComponentData<Ecs::LocalTransform>(e).Position, body.Destination);
    EXPECT_TRUE(manager.HasComponent<Ecs::LocalToWorld>(e));

    const AgentSettings settings = manager.GetComponentData<AgentSettings>(e);
    EXPECT_FLOAT_EQ(settings.Speed, 4.5f);
    EXPECT_FLOAT_EQ(settings.Acceleration, 20);
    EXPECT_FLOAT_EQ(settings.AngularSpeed, 720);
    EXPECT_FLOAT_EQ(settings.StoppingDistance, 1.25f);
    EXPECT_FLOAT_EQ(settings.Radius, 0.8f);
}

TEST_F(AgentBaking, AnAuthoringLeftAtItsDefaultsBakesTheDefaultSettings) {
    Object("Crab").AddComponent<AgentAuthoring>();
    const AgentSettings settings = manager.GetComponentData<AgentSettings>(BakeOne());
    // The authoring type and the settings type each have defaults, and this comparison keeps the
    // two from drifting apart.
    const AgentSettings defaults;
    EXPECT_EQ(settings.Speed, defaults.Speed);
    EXPECT_EQ(settings.Acceleration, defaults.Acceleration);
    EXPECT_EQ(settings.AngularSpeed, defaults.AngularSpeed);
    EXPECT_EQ(settings.StoppingDistance, defaults.StoppingDistance);
    EXPECT_EQ(settings.Radius, defaults.Radius);
    // Without these checks, defaults of zero on both sides would pass unnoticed.
    EXPECT_GT(defaults.Speed, 0);
    EXPECT_GT(defaults.Radius, 0);
}

TEST_F(AgentBaking, InstancesOfATemplateStartStoppedAtTheTemplatesDestination) {
    Scenes::BakerRegistry::Register<SpawnerAuthoring, SpawnerBaker>();
    // Builds the template in a scratch scene two units along z, so a destination taken from the
    // template can be told from one taken from the copy.
    baker.SetTemplateBuilder([](const std::string&, Scenes::SceneRuntime& rt, Scenes::Scene& scratch) -> Scenes::SceneObject& {
        Scenes::SceneObject& crab = rt.CreateObject(scratch, "Crab");
        crab.GetTransform().LocalPosition = float3(0, 0, 2);
        crab.AddComponent<AgentAuthoring>();
        return crab;
    });
    Object("Spawner").AddComponent<SpawnerAuthoring>();
    baker.Bake(scene);

    const Ecs::Entity spawner = manager.GetSingletonEntity<Spawns>();
    const Ecs::Entity copy = manager.Instantiate(manager.GetComponentData<Spawns>(spawner).Template);
    // Moving the copy changes only its transform. No world runs here, so no placement system
    // corrects the body, and the destination remains the template's (0, 0, 2) although the copy
    // stands at (9, 0, 9).
    manager.SetComponentData(copy, Ecs::LocalTransform::FromPosition(float3(9, 0, 9)));
    const AgentBody body = manager.GetComponentData<AgentBody>(copy);
    EXPECT_TRUE(body.IsStopped);
    EXPECT_EQ(body.Destination, float3(0, 0, 2));
    EXPECT_EQ(body.Velocity, float3(0.0f));
}

TEST_F(AgentBaking, RefusesANegativeSettingNamingTheObjectAndTheField) {
    struct Case {
        const char* field;
        // A pointer to member lets one loop spoil a different field in each case while the others
        // keep their defaults.
        float AgentAuthoring::*member;
    };
    const Case cases[] = {
        {"Speed", &AgentAuthoring::Speed},
        {"Acceleration", &AgentAuthoring::Acceleration},
        {"AngularSpeed", &AgentAuthoring::AngularSpeed},
        {"StoppingDistance", &AgentAuthoring::StoppingDistance},
        {"Radius", &AgentAuthoring::Radius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Each case gets a fresh runtime, so the one bad value is the only possible reason for the
        // refusal. The baker is shared, so it must remain usable after a bake that threw.
        Scenes::SceneRuntime rt;
        Scenes::Scene& bad = rt.CreateScene("Bad");
        rt.CreateObject(bad, "Crab").AddComponent<AgentAuthoring>().*c.member = -0.5f;
        try {
            baker.Bake(bad);
            ADD_FAILURE() << "baked";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("AgentAuthoring on 'Crab': ") + c.field + " must not be negative");
        }
    }
    // The refused bakes must leave no half-made entities behind in the shared manager.
    EXPECT_EQ(manager.EntityCount(), 0);

    // Zero is a setting, not a mistake: an agent that never moves, or one without a footprint.
    AgentAuthoring& still = Object("Post").AddComponent<AgentAuthoring>();
    still.Speed = 0;
    still.Radius = 0;
    EXPECT_NO_THROW(BakeOne());
}

}  // namespace
