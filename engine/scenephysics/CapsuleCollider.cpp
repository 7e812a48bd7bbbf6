/*
 * Turns the capsule's fields into world geometry, handing Direction to SetCapsule as an axis index
 * from 0 to 2.
 */
#include "engine/scenephysics/CapsuleCollider.h"

namespace Velmora::ScenePhysics {

ColliderGeometry CapsuleCollider::Geometry() const {
    float3 scale;
    ColliderGeometry geometry = Placed(ColliderGeometry::Kind::Capsule, scale);
    geometry.SetCapsule(scale, int(Direction), Radius, Height);
    return geometry;
}

}  // namespace Velmora::ScenePhysics
