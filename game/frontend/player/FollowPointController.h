// Keeps an object on the ground under a target: every frame, unless it is already within 0.1 of
// the target, it jumps to the target's x and z at height 0.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Controllers {

class FollowPointController final : public Scenes::Component {
public:
    static constexpr float CloseEnough = 0.1f;

    Scenes::Handle<Scenes::SceneObject> _target;

    void OnUpdate() override;
};

}  // namespace Velmora::Controllers
