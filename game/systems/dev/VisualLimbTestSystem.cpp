/*
 * Pairs limb entities with scene cubes and copies the entities' poses onto them.
 * LimbTestObjectData links the two sides: its absence selects a limb for a new cube, its presence
 * selects it for following, and the command buffer played back at the end moves a limb from one
 * query to the other.
 */
#include "game/systems/dev/VisualLimbTestSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scenephysics/BoxCollider.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Systems {

using namespace Components;

namespace {

// Loud enough to tell the boxes from anything the fight draws.
constexpr float4 CubeColor{1.0f, 0.2f, 0.9f, 1.0f};

}  // namespace

// Only the second query asks for a transform, so a limb without one gets a cube that is not moved.
void VisualLimbTestSystem::OnCreate(Ecs::SystemState& state) {
    _newLimbQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>().WithNone<LimbTestObjectData>());
    _shownLimbQuery =
        state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<Ecs::LocalTransform, AttackerLimbTag, LimbTestObjectData>());
}

void VisualLimbTestSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_scenes) return;
    Scenes::Scene* active = _scenes->ActiveScene();
    Scenes::Scene& scene = active ? *active : _scenes->PersistentScene();

    Ecs::EntityCommandBuffer ecb;
    _newLimbQuery.ForEach([&](Ecs::Entity limb) {
        Scenes::SceneObject& cube = _scenes->CreateObject(scene, "LimbTestCube");
        cube.AddComponent<Render::MeshRenderer>().Color = CubeColor;
        // Off before the cube comes alive, so it never joins the scene's physics.
        cube.AddComponent<ScenePhysics::BoxCollider>().SetEnabled(false);
        _scenes->Activate(cube);
        // Recorded instead of added at once, because the component takes the limb out of the query
        // being walked.
        ecb.AddComponentObject(limb, LimbTestObjectData{{}, Scenes::Handle<Scenes::SceneObject>(&cube)});
    });
    _shownLimbQuery.ForEach([](const Ecs::LocalTransform& transform, const LimbTestObjectData& shown) {
        // When the cube is gone the limb is skipped; it gets no new one, since it still carries
        // the component.
        if (Scenes::SceneObject* cube = shown.Visual.Get()) {
            cube->GetTransform().SetPosition(transform.Position);
            cube->GetTransform().SetRotation(transform.Rotation);
        }
    });
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
