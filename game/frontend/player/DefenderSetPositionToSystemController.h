// Hands the defenders' places to the entity world every frame: the world positions of _transforms,
// in their order, to DefendersXZMoveSystem (looked up in the default world at creation; without it
// nothing is handed over).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Systems {
class DefendersXZMoveSystem;
}

namespace Velmora::Controllers {

class DefenderSetPositionToSystemController final : public Scenes::Component {
public:
    std::vector<Scenes::Handle<Scenes::SceneObject>> _transforms;

    const std::vector<float3>& Positions() const { return _positions; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    Systems::DefendersXZMoveSystem* _defendersXZMoveSystem = nullptr;
    std::vector<float3> _positions;
};

}  // namespace Velmora::Controllers
