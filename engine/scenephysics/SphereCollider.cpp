/*
 * Turns a sphere collider into collision geometry: Placed supplies the placement and the scale,
 * from which the radius is then computed.
 */
#include "engine/scenephysics/SphereCollider.h"

#include <cmath>

namespace Velmora::ScenePhysics {

ColliderGeometry SphereCollider::Geometry() const {
    float3 scale;
    ColliderGeometry geometry = Placed(ColliderGeometry::Kind::Sphere, scale);
    // A negative Radius counts as positive: -0.5 under scale (1, 3, 2) gives 1.5.
    geometry.Radius = std::abs(Radius) * std::fmax(scale.x, std::fmax(scale.y, scale.z));
    return geometry;
}

}  // namespace Velmora::ScenePhysics
