/*
 * Checks a RenderMeshAuthoring and copies its look into a RenderMesh on the object's entity. The
 * checks come first, so a refused component adds nothing to the entity.
 */
#include "engine/render/RenderMeshAuthoring.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/RenderMesh.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Render {

void RenderMeshBaker::Bake(const RenderMeshAuthoring& authoring) {
    const Scenes::SceneObject& object = Object();
    if (int(authoring.Shape) >= MeshShapeCount)
        throw std::invalid_argument("RenderMeshAuthoring on '" + object.Name() + "': Shape " +
                                    std::to_string(int(authoring.Shape)) + " is not a shape");
    // The negated comparison also catches NaN, for which >= is false; isfinite then stops
    // infinity. Zero passes, as a flat shape needs.
    for (int axis = 0; axis < 3; ++axis)
        if (!(authoring.Size[axis] >= 0.0f) || !std::isfinite(authoring.Size[axis]))
            throw std::invalid_argument("RenderMeshAuthoring on '" + object.Name() + "': Size must be finite and not negative");
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, RenderMesh{{}, authoring.Shape, authoring.Color, authoring.Size, authoring.Offset});
}

}  // namespace Velmora::Render
