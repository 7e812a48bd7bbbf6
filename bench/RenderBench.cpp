// Drawing the fight: 10k enemy-like entities (spheres, capsules and boxes in five colours, as the
// crowd's templates look) packed in front of the fight camera, drawn into a 1280 x 720 hidden
// window on whatever OpenGL the machine offers (here Mesa's software rasteriser, offscreen).
//
//   BM_RenderFrame/entities:N      a whole frame: gather from the entity world, submit, draw, and
//                                  wait for the GPU (glFinish) so the drawing is in the time.
//                                  The draw_calls counter is the frame's calls (one per shape).
//   BM_RenderGather_Ecs/entities:N       the chunk loop alone: RenderMesh and LocalToWorld into
//                                        per-shape instance batches
//   BM_RenderGather_Baseline/entities:N  the same matrices built from a plain vector of
//                                        {shape, colour, size, offset, matrix} structs
//
// The frame cases skip with a message where no OpenGL context can be made.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/render/EntityMeshGatherer.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/RenderMesh.h"

namespace Velmora::Bench {
namespace {

using Render::MeshShape;

struct Look {
    MeshShape Shape;
    float4 Color;
    float3 Size;
    float3 Offset;
};

const Look Looks[] = {
    {MeshShape::Sphere, {0.95f, 0.42f, 0.32f, 1}, {0.85f, 0.5f, 0.7f}, {0, 0.28f, 0}},
    {MeshShape::Box, {0.66f, 0.42f, 0.2f, 1}, {1.0f, 0.9f, 0.8f}, {0, 0.45f, 0}},
    {MeshShape::Capsule, {0.38f, 0.8f, 0.3f, 1}, {0.7f, 1.6f, 0.7f}, {0, 0.8f, 0}},
    {MeshShape::Sphere, {0.2f, 0.64f, 0.6f, 1}, {1.3f, 0.9f, 1.3f}, {0, 0.45f, 0}},
    {MeshShape::Capsule, {0.58f, 0.54f, 0.72f, 1}, {1.5f, 2.8f, 1.5f}, {0, 1.4f, 0}},
};

// A square horde in front of the camera, scaled down so all of it stays in view.
float4x4 Placement(int i, int count) {
    int side = 1;
    while (side * side < count) ++side;
    const float spacing = 24.0f / float(side);
    const float3 position(float(i % side) * spacing - 12.0f, 0.0f, float(i / side) * spacing - 9.0f);
    const quaternion facing = glm::angleAxis(float(i) * 0.7f, float3(0, 1, 0));
    return Math::TRS(position, facing, spacing * 1.2f);
}

void FillWorld(Ecs::EntityManager& manager, int count) {
    for (int i = 0; i < count; ++i) {
        const Look& look = Looks[i % 5];
        const Ecs::Entity e = manager.CreateEntity();
        manager.AddComponentData(e, Ecs::LocalTransform{});
        manager.AddComponentData(e, Ecs::LocalToWorld{{}, Placement(i, count)});
        manager.AddComponentData(e, Render::RenderMesh{{}, look.Shape, look.Color, look.Size, look.Offset});
    }
}

Render::Renderer* SharedRenderer() {
    static std::unique_ptr<Render::Renderer> renderer = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Render::WindowSettings settings;
        settings.Hidden = true;
        return Render::CreateRenderer(settings);
    }();
    return renderer->Draws() ? renderer.get() : nullptr;
}

Render::CameraView FightCamera(float2 viewport) {
    Render::CameraView view;
    view.Position = {0, 13, -9.1f - 9.0f};
    view.Rotation = glm::quatLookAtLH(glm::normalize(float3(0, -13, 9.1f)), float3(0, 1, 0));
    view.FieldOfView = 50.0f;
    view.Viewport = viewport;
    return view;
}

void BM_RenderFrame(benchmark::State& state) {
    Render::Renderer* renderer = SharedRenderer();
    if (!renderer) {
        state.SkipWithError("no OpenGL context: skipped");
        return;
    }
    const int count = int(state.range(0));
    Ecs::EntityManager manager;
    FillWorld(manager, count);
    const Render::EntityMeshGatherer gatherer(manager);
    Render::InstanceBatches batches;
    const Render::CameraView view = FightCamera(renderer->ViewportSize());
    for (auto _ : state) {
        batches.Clear();
        gatherer.Gather(batches);
        renderer->BeginFrame(view, {0.1f, 0.12f, 0.16f, 1});
        renderer->DrawMeshes(batches);
        renderer->EndFrame();
        glFinish();
        renderer->Present();
    }
    state.counters["draw_calls"] = renderer->DrawCalls();
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_RenderFrame)->ArgName("entities")->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderGather_Ecs(benchmark::State& state) {
    const int count = int(state.range(0));
    Ecs::EntityManager manager;
    FillWorld(manager, count);
    const Render::EntityMeshGatherer gatherer(manager);
    Render::InstanceBatches batches;
    for (auto _ : state) {
        batches.Clear();
        benchmark::DoNotOptimize(gatherer.Gather(batches));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_RenderGather_Ecs)->ArgName("entities")->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RenderGather_Baseline(benchmark::State& state) {
    struct Drawn {
        Look Appearance;
        float4x4 Matrix;
    };
    const int count = int(state.range(0));
    std::vector<Drawn> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back({Looks[i % 5], Placement(i, count)});
    Render::InstanceBatches batches;
    for (auto _ : state) {
        batches.Clear();
        for (const Drawn& d : drawn)
            batches.Add(d.Appearance.Shape,
                        Render::PlaceUnitMesh(d.Matrix, d.Appearance.Shape, d.Appearance.Size, d.Appearance.Offset),
                        d.Appearance.Color);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_RenderGather_Baseline)->ArgName("entities")->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Bench
