/*
 * Snaps the object under its target, and leaves it alone when no target resolves.
 */
#include "game/frontend/player/FollowPointController.h"

#include "engine/scene/Transform.h"

namespace Velmora::Controllers {

void FollowPointController::OnUpdate() {
    const Scenes::SceneObject* target = _target.Get();
    if (!target) return;
    const float3 to = target->GetTransform().Position();
    Scenes::Transform& transform = GetTransform();
    // Height counts here: a target 1 above the ground is never close enough, so the position is
    // set every frame.
    if (glm::distance(to, transform.Position()) < CloseEnough) return;
    transform.SetPosition(float3(to.x, 0.0f, to.z));
}

}  // namespace Velmora::Controllers
