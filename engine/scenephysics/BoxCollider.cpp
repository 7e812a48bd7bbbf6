/*
 * Builds the box's world geometry from its fields and transform; a negative Size counts as
 * positive.
 */
#include "engine/scenephysics/BoxCollider.h"

namespace Velmora::ScenePhysics {

ColliderGeometry BoxCollider::Geometry() const {
    float3 scale;
    ColliderGeometry geometry = Placed(ColliderGeometry::Kind::Box, scale);
    geometry.HalfExtents = glm::abs(Size) * scale * 0.5f;
    return geometry;
}

}  // namespace Velmora::ScenePhysics
