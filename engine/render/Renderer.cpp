/*
 * Passes each shape's gathered instances to the virtual DrawMeshes in enumeration order, skipping
 * shapes that have none.
 */
#include "engine/render/Renderer.h"

#include "engine/render/InstanceBatches.h"

namespace Velmora::Render {

void Renderer::DrawMeshes(const InstanceBatches& batches) {
    for (int shape = 0; shape < MeshShapeCount; ++shape) {
        const auto instances = batches.Of(MeshShape(shape));
        if (!instances.empty()) DrawMeshes(MeshShape(shape), instances);
    }
}

}  // namespace Velmora::Render
