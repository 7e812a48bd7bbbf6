#include "game/frontend/player/DefenderPositionRotateController.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace Velmora::Controllers {

void DefenderPositionRotateController::OnUpdate() {
    Scenes::Transform& transform = GetTransform();
    const float degrees = _speed * Runtime().Time().DeltaTime;
    // About its own up axis: a turn applied on the local side.
    transform.LocalRotation = glm::normalize(transform.LocalRotation * glm::angleAxis(glm::radians(degrees), float3(0.0f, 1.0f, 0.0f)));
}

}  // namespace Velmora::Controllers
