// What the screen-space layers (interface, on-screen controls, world-space labels) hand to the
// renderer: pictures held on the CPU and a list of textured, coloured triangles in window pixels.
// Nothing here touches the GPU, so the layers that build these lists run and test headless.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Render {

// An RGBA8 picture, rows from the top. A renderer uploads it on first use and again whenever
// Version has changed since, so whoever edits Pixels calls Touch().
struct Image2D {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;  // Width * Height * 4 bytes
    uint64_t Id = NextId();
    uint32_t Version = 0;

    void Touch() { ++Version; }

    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};

// Window pixels: origin at the top-left corner, y grows downwards.
struct Rect2D {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

struct Vertex2D {
    float2 Position;  // window pixels
    float2 Uv;        // 0..1 across the image; ignored without one
    float4 Color;     // multiplies the image (straight alpha)
};

// One run of triangles sharing a picture and a clip rectangle.
struct DrawCommand2D {
    const Image2D* Image = nullptr;  // null draws the vertex colour alone
    std::optional<Rect2D> Clip;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

// Triangles in painting order: later commands cover earlier ones.
class DrawList2D {
public:
    void AddQuad(const Rect2D& screen, const float4& color, const Image2D* image = nullptr,
                 const Rect2D& uv = {0, 0, 1, 1}, const std::optional<Rect2D>& clip = std::nullopt) {
        const uint32_t base = static_cast<uint32_t>(_vertices.size());
        const float x0 = screen.X, y0 = screen.Y, x1 = screen.X + screen.Width, y1 = screen.Y + screen.Height;
        const float u0 = uv.X, v0 = uv.Y, u1 = uv.X + uv.Width, v1 = uv.Y + uv.Height;
        _vertices.push_back({{x0, y0}, {u0, v0}, color});
        _vertices.push_back({{x1, y0}, {u1, v0}, color});
        _vertices.push_back({{x1, y1}, {u1, v1}, color});
        _vertices.push_back({{x0, y1}, {u0, v1}, color});
        const uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        AddIndices(quad, image, clip);
    }

    // Triangles over vertices given here; indices count from the first of them.
    void AddTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                      const Image2D* image = nullptr, const std::optional<Rect2D>& clip = std::nullopt) {
        const uint32_t base = static_cast<uint32_t>(_vertices.size());
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
        std::vector<uint32_t> shifted(indices.begin(), indices.end());
        for (uint32_t& i : shifted) i += base;
        AddIndices(shifted, image, clip);
    }

    void Clear() {
        _vertices.clear();
        _indices.clear();
        _commands.clear();
    }

    std::span<const Vertex2D> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const DrawCommand2D> Commands() const { return _commands; }

private:
    static bool SameClip(const std::optional<Rect2D>& a, const std::optional<Rect2D>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->X == b->X && a->Y == b->Y && a->Width == b->Width && a->Height == b->Height);
    }

    void AddIndices(std::span<const uint32_t> indices, const Image2D* image, const std::optional<Rect2D>& clip) {
        if (_commands.empty() || _commands.back().Image != image || !SameClip(_commands.back().Clip, clip))
            _commands.push_back({image, clip, static_cast<uint32_t>(_indices.size()), 0});
        _indices.insert(_indices.end(), indices.begin(), indices.end());
        _commands.back().IndexCount += static_cast<uint32_t>(indices.size());
    }

    std::vector<Vertex2D> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<DrawCommand2D> _commands;
};

// A camera-facing square in world space (particles).
struct Billboard {
    float3 Position;
    float Size = 1;  // world units, edge length
    float4 Color{1};
};

}  // namespace Velmora::Render
