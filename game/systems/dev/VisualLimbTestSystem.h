// Development aid: shows where the world holds the attacker limb entities by giving each one a
// unit cube in the scene ("LimbTestCube": a box mesh and a box collider switched off) and moving
// the cube with the entity. A limb gets its cube in one update and is followed from the next one
// on; destroying the limb leaves its cube.
//
// Not created with the world: whoever wants it adds it with World::AddSystem and hands it the
// scene runtime the cubes go into (the active scene, else the persistent one); until then it does
// nothing.
#pragma once

#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Systems {

class VisualLimbTestSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    static constexpr bool DisableAutoCreation = true;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    void SetSceneRuntime(Scenes::SceneRuntime& runtime) { _scenes = &runtime; }

private:
    Scenes::SceneRuntime* _scenes = nullptr;
    Ecs::EntityQuery _newLimbQuery;
    Ecs::EntityQuery _shownLimbQuery;
};

}  // namespace Velmora::Systems
