// Draws a scene object as a primitive shape in a flat colour, placed by the object's world pose:
// for things that live on the scene side (the arena floor, props, the player's visible limbs).
// Size is in the object's local units, before its scale; Offset moves the shape in local space.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/Component.h"

namespace Velmora::Scenes {
class SceneRuntime;
}

namespace Velmora::Render {

class MeshRenderer final : public Scenes::Component {
public:
    MeshShape Shape = MeshShape::Box;
    float4 Color{1.0f};
    float3 Size{1.0f};
    float3 Offset{0.0f};

    ~MeshRenderer() override;
    void OnEnable() override;
    void OnDisable() override;

    // Appends every active, enabled renderer of the runtime's scenes, in the order they were enabled.
    static size_t GatherAll(const Scenes::SceneRuntime& runtime, InstanceBatches& batches);

private:
    void Leave();
};

}  // namespace Velmora::Render
