// What draws a frame. A frame is BeginFrame, any number of submissions, EndFrame (which draws
// everything submitted, in this order: meshes, lines, billboards, then the interface over the
// scene), then optionally ReadPixels, then Present. Submissions are copied, except the pictures
// a DrawList2D points at, which must stay alive until EndFrame.
//
// Meshes are gathered per shape over the whole frame, so a frame costs one instanced draw call
// per shape used, whatever the number of submissions. DrawCalls() counts the last frame's calls.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/Draw2D.h"
#include "engine/render/MeshShape.h"

namespace Velmora::Render {

struct MeshInstance {
    float4x4 Model{1.0f};  // unit mesh to world
    float4 Color{1.0f};
};

struct Line3D {
    float3 From{0.0f};
    float3 To{0.0f};
    float4 Color{1.0f};
};

class InstanceBatches;

class Renderer {
public:
    virtual ~Renderer() = default;

    // False for the renderer that draws nothing.
    virtual bool Draws() const = 0;
    // The size of what is drawn, in window pixels.
    virtual float2 ViewportSize() const = 0;

    virtual void BeginFrame(const CameraView& camera, const float4& clearColor) = 0;
    virtual void DrawMeshes(MeshShape shape, std::span<const MeshInstance> instances) = 0;
    void DrawMeshes(const InstanceBatches& batches);
    virtual void DrawLines(std::span<const Line3D> lines) = 0;
    virtual void DrawBillboards(std::span<const Billboard> billboards) = 0;
    virtual void DrawInterface(const DrawList2D& list) = 0;
    virtual void EndFrame() = 0;
    // The picture EndFrame drew, rows from the top; empty for a renderer that draws nothing.
    virtual Image2D ReadPixels() = 0;
    virtual void Present() = 0;

    virtual int DrawCalls() const = 0;
};

// Stands in when no OpenGL context can be made: the game runs on, nothing is drawn.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(float2 viewport = {1280.0f, 720.0f}) : _viewport(viewport) {}

    bool Draws() const override { return false; }
    float2 ViewportSize() const override { return _viewport; }
    void BeginFrame(const CameraView&, const float4&) override {}
    void DrawMeshes(MeshShape, std::span<const MeshInstance>) override {}
    void DrawLines(std::span<const Line3D>) override {}
    void DrawBillboards(std::span<const Billboard>) override {}
    void DrawInterface(const DrawList2D&) override {}
    void EndFrame() override {}
    Image2D ReadPixels() override { return {}; }
    void Present() override {}
    int DrawCalls() const override { return 0; }

private:
    float2 _viewport;
};

}  // namespace Velmora::Render
