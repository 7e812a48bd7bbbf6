// A sphere of Radius around Center; the largest axis of the object's scale scales it.
#pragma once

#include "engine/scenephysics/Collider.h"

namespace Velmora::ScenePhysics {

class SphereCollider final : public Collider {
public:
    float Radius = 0.5f;

    ColliderGeometry Geometry() const override;
};

}  // namespace Velmora::ScenePhysics
