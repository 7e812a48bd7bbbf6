// A box around Center, Size across along the object's local axes.
#pragma once

#include "engine/scenephysics/Collider.h"

namespace Velmora::ScenePhysics {

class BoxCollider final : public Collider {
public:
    float3 Size{1.0f};

    ColliderGeometry Geometry() const override;
};

}  // namespace Velmora::ScenePhysics
