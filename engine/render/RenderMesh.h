// How an entity looks: a primitive shape in a flat colour, stretched to Size (world units along
// the entity's local axes, before its scale) and moved by Offset from the entity's origin. Drawn
// from the entity's LocalToWorld; entities without one are not drawn.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/ComponentKinds.h"
#include "engine/render/MeshShape.h"

namespace Velmora::Render {

struct RenderMesh : Ecs::IComponentData {
    MeshShape Shape = MeshShape::Box;
    float4 Color{1.0f};
    float3 Size{1.0f};
    float3 Offset{0.0f};
};

}  // namespace Velmora::Render
