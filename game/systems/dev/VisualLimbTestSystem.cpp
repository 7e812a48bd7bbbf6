#include "game/systems/dev/VisualLimbTestSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/scene/SceneObject.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Systems {

using namespace Components;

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
        ecb.AddComponentObject(limb, LimbTestObjectData{{}, Scenes::Handle<Scenes::SceneObject>(&cube)});
    });
    _shownLimbQuery.ForEach([](const Ecs::LocalTransform& transform, const LimbTestObjectData& shown) {
        if (Scenes::SceneObject* cube = shown.Visual.Get()) {
            cube->GetTransform().SetPosition(transform.Position);
            cube->GetTransform().SetRotation(transform.Rotation);
        }
    });
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
