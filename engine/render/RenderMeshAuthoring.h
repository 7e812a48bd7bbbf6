// Gives a scene object's entity a RenderMesh, on a movable transform. Copies of a template carry
// the template's look.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Render {

class RenderMeshAuthoring final : public Scenes::Component {
public:
    MeshShape Shape = MeshShape::Box;
    float4 Color{1.0f};
    float3 Size{1.0f};
    float3 Offset{0.0f};
};

// Refuses a shape outside the enumeration and a negative or non-finite size, naming the object:
// either would draw nothing the designer could see, or garbage.
class RenderMeshBaker final : public Scenes::Baker<RenderMeshAuthoring> {
public:
    void Bake(const RenderMeshAuthoring& authoring) override;
};

}  // namespace Velmora::Render
