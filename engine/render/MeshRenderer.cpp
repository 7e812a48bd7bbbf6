/*
 * Keeps one list of enabled renderers for the whole process and turns it into mesh instances when
 * GatherAll walks it. The list holds plain pointers, so a renderer leaves it both when disabled
 * and when destroyed.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora::Render {

namespace {

std::vector<MeshRenderer*>& EnabledRenderers() {
    static std::vector<MeshRenderer*> enabled;
    return enabled;
}

}  // namespace

MeshRenderer::~MeshRenderer() { Leave(); }

void MeshRenderer::OnEnable() {
    // The search keeps a repeated enable from drawing the object twice.
    if (std::find(EnabledRenderers().begin(), EnabledRenderers().end(), this) == EnabledRenderers().end()) EnabledRenderers().push_back(this);
}

void MeshRenderer::OnDisable() { Leave(); }

void MeshRenderer::Leave() { std::erase(EnabledRenderers(), this); }

size_t MeshRenderer::GatherAll(const Scenes::SceneRuntime& runtime, InstanceBatches& batches) {
    size_t added = 0;
    for (const MeshRenderer* renderer : EnabledRenderers()) {
        if (&renderer->Runtime() != &runtime || !renderer->IsActiveAndEnabled()) continue;
        // The shape indexes the batch array, so a value past the end must not reach Add.
        if (int(renderer->Shape) >= MeshShapeCount) continue;
        batches.Add(renderer->Shape,
                    PlaceUnitMesh(renderer->GetTransform().LocalToWorld(), renderer->Shape, renderer->Size, renderer->Offset),
                    renderer->Color);
        ++added;
    }
    return added;
}

}  // namespace Velmora::Render
