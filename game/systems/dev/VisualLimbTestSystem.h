// Development aid: shows where the world holds the attacker limb entities by giving each one a
// plain box object in the scene ("LimbTestCube") and moving the box with the entity. A limb gets
// its box in one update and is followed from the next one on; destroying the limb leaves its box.
//
// Not created with the world: whoever wants it adds it with World::AddSystem and hands it the
// scene runtime the boxes go into (the active scene, else the persistent one); until then it does
// nothing. The boxes are bare objects for now: there is nothing to draw them with yet.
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
