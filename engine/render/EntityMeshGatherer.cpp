/*
 * Walks the chunks matched by the query and turns each entity the mask lets through into one
 * instance in its shape's batch, with a matrix made from its LocalToWorld, size and offset.
 */
#include "engine/render/EntityMeshGatherer.h"

#include "engine/ecs/TransformComponents.h"
#include "engine/render/RenderMesh.h"

namespace Velmora::Render {

EntityMeshGatherer::EntityMeshGatherer(Ecs::EntityManager& manager)
    : _query(manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<RenderMesh, Ecs::LocalToWorld>())) {}

size_t EntityMeshGatherer::Gather(InstanceBatches& batches) const {
    size_t added = 0;
    _query.ForEachChunk([&](Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) {
        const std::span<const RenderMesh> meshes = chunk.GetComponents<RenderMesh>();
        const std::span<const Ecs::LocalToWorld> placements = chunk.GetComponents<Ecs::LocalToWorld>();
        mask.ForEachSet([&](int i) {
            const RenderMesh& mesh = meshes[size_t(i)];
            // A shape number at or past MeshShapeCount is skipped and left out of the returned
            // count.
            if (int(mesh.Shape) >= MeshShapeCount) return;
            batches.Add(mesh.Shape, PlaceUnitMesh(placements[size_t(i)].Value, mesh.Shape, mesh.Size, mesh.Offset), mesh.Color);
            ++added;
        });
    });
    return added;
}

}  // namespace Velmora::Render
