// Mesh instances sorted by shape for one frame: the gatherers append, the renderer draws each
// shape's run with one call. Cleared and refilled every frame; the storage is kept.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/MeshShape.h"
#include "engine/render/Renderer.h"

namespace Velmora::Render {

class InstanceBatches {
public:
    void Clear() {
        for (auto& batch : _batches) batch.clear();
    }
    void Add(MeshShape shape, const float4x4& model, const float4& color) { _batches[size_t(shape)].push_back({model, color}); }
    std::vector<MeshInstance>& Of(MeshShape shape) { return _batches[size_t(shape)]; }
    std::span<const MeshInstance> Of(MeshShape shape) const { return _batches[size_t(shape)]; }
    size_t Count() const {
        size_t count = 0;
        for (const auto& batch : _batches) count += batch.size();
        return count;
    }

private:
    std::array<std::vector<MeshInstance>, MeshShapeCount> _batches;
};

// The model matrix of a unit mesh stretched to `size`, moved by `offset` in the owner's space and
// placed by the owner's matrix.
inline float4x4 PlaceUnitMesh(const float4x4& owner, MeshShape shape, const float3& size, const float3& offset) {
    const float3 scale = ScaleFor(shape, size);
    float4x4 model;
    model[0] = owner[0] * scale.x;
    model[1] = owner[1] * scale.y;
    model[2] = owner[2] * scale.z;
    model[3] = owner * float4(offset, 1.0f);
    return model;
}

}  // namespace Velmora::Render
