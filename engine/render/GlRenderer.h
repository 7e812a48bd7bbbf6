// The OpenGL 3.3 renderer. Lighting is one directional light with a sky-and-ground ambient and
// a little rim light, so flat-coloured shapes read at a glance from above. The interface is
// drawn last with straight alpha, its pictures uploaded on first use, again when their Version
// changes, and dropped once unused for EvictAfterFrames frames.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace Velmora::Render {

class GlRenderer final : public Renderer {
public:
    // Takes over the window, whose context is current on this thread.
    explicit GlRenderer(std::unique_ptr<Window> window);
    ~GlRenderer() override;

    bool Draws() const override { return true; }
    float2 ViewportSize() const override;

    void BeginFrame(const CameraView& camera, const float4& clearColor) override;
    using Renderer::DrawMeshes;
    void DrawMeshes(MeshShape shape, std::span<const MeshInstance> instances) override;
    void DrawLines(std::span<const Line3D> lines) override;
    void DrawBillboards(std::span<const Billboard> billboards) override;
    void DrawInterface(const DrawList2D& list) override;
    void EndFrame() override;
    Image2D ReadPixels() override;
    void Present() override;
    int DrawCalls() const override;

    // Interface pictures held on the GPU now.
    int CachedImageCount() const;
    static constexpr int EvictAfterFrames = 120;

    Window& GetWindow() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// A window and a GlRenderer, or, when no OpenGL context can be made, a NullRenderer after one
// warning saying why.
std::unique_ptr<Renderer> CreateRenderer(const WindowSettings& settings);

}  // namespace Velmora::Render
