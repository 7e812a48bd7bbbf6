/*
 * Builds left-handed view and projection matrices and uses them to convert between world points
 * and window pixels. WorldToScreen runs forward through eye and clip space, while ScreenToRay goes
 * back through the inverse of the same product.
 */
#include "engine/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Velmora::Render {

float4x4 CameraView::View() const {
    return glm::inverse(Math::TRS(Position, Rotation, 1.0f));
}

float4x4 CameraView::Projection() const {
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
}

std::optional<float3> CameraView::WorldToScreen(const float3& world) const {
    const float4 eye = View() * float4(world, 1.0f);
    // Tested before the divide: clip.w equals eye.z in this projection, so zero would divide by
    // zero and a negative depth would mirror the point.
    if (eye.z <= 0.0f) return std::nullopt;
    const float4 clip = Projection() * eye;
    const float2 ndc = float2(clip) / clip.w;
    return float3((ndc.x + 1.0f) * 0.5f * Viewport.x, (1.0f - ndc.y) * 0.5f * Viewport.y, eye.z);
}

Ray CameraView::ScreenToRay(const float2& pixel) const {
    const float2 ndc(2.0f * pixel.x / Viewport.x - 1.0f, 1.0f - 2.0f * pixel.y / Viewport.y);
    const float4x4 inverse = glm::inverse(ViewProjection());
    float4 nearPoint = inverse * float4(ndc, -1.0f, 1.0f);
    float4 farPoint = inverse * float4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {float3(nearPoint), glm::normalize(float3(farPoint - nearPoint))};
}

}  // namespace Velmora::Render
