// Spins the defender skill's ring of points about its own up axis, _speed degrees a second.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Controllers {

class DefenderPositionRotateController final : public Scenes::Component {
public:
    float _speed = 1.0f;  // degrees per second

    void OnUpdate() override;
};

}  // namespace Velmora::Controllers
