// A perspective view of the world: where the eye is, which way it looks (its local +Z), how wide
// it sees and the window it draws into. World and view space are left-handed with Y up, so the
// projection keeps +X on the right of the screen and +Y up.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Velmora::Render {

struct Ray {
    float3 Origin{0.0f};
    float3 Direction{0.0f, 0.0f, 1.0f};  // unit length
};

struct CameraView {
    float3 Position{0.0f};
    quaternion Rotation = Math::Identity();
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClip = 0.1f;
    float FarClip = 500.0f;
    float2 Viewport{1280.0f, 720.0f};  // window pixels

    float Aspect() const { return Viewport.y > 0 ? Viewport.x / Viewport.y : 1.0f; }
    float4x4 View() const;
    // Depth in clip space runs -1 (near) to 1 (far).
    float4x4 Projection() const;
    float4x4 ViewProjection() const { return Projection() * View(); }

    // Window pixels (top-left origin) of a world point, with its distance in front of the eye as z;
    // nothing for a point at or behind the eye.
    std::optional<float3> WorldToScreen(const float3& world) const;
    // The ray from the near plane through a window pixel.
    Ray ScreenToRay(const float2& pixel) const;
};

}  // namespace Velmora::Render
