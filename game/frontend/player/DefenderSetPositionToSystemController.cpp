/*
 * Samples the points' world positions into one reused buffer each frame and passes it on.
 */
#include "game/frontend/player/DefenderSetPositionToSystemController.h"

#include "engine/ecs/World.h"
#include "engine/scene/Transform.h"
#include "game/systems/skills/DefendersXZMoveSystem.h"

namespace Velmora::Controllers {

// Sizes the buffer once; OnUpdate indexes both lists alike, so _transforms must not grow
// afterwards.
void DefenderSetPositionToSystemController::OnCreate() {
    _positions.assign(_transforms.size(), float3(0.0f));
    Ecs::World* world = Ecs::World::Default();
    _defendersXZMoveSystem = world ? world->GetExistingSystem<Systems::DefendersXZMoveSystem>() : nullptr;
}

void DefenderSetPositionToSystemController::OnUpdate() {
    // A point that no longer resolves keeps its last position, so the other indices stay put.
    for (size_t i = 0; i < _transforms.size(); ++i)
        if (const Scenes::SceneObject* point = _transforms[i].Get()) _positions[i] = point->GetTransform().Position();
    if (_defendersXZMoveSystem) _defendersXZMoveSystem->SetData(_positions);
}

}  // namespace Velmora::Controllers
