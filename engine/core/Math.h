// Math types of the engine. World space is left-handed, Y up, +Z forward; rotations are unit
// quaternions and matrices are column-major (GLM's layout).
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Velmora {

using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using quaternion = glm::quat;
using float4x4 = glm::mat4;

namespace Math {

inline quaternion Identity() { return quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

inline float DistanceSq(const float3& a, const float3& b) {
    const float3 d = a - b;
    return glm::dot(d, d);
}

// The rotation that turns +Z to `forward` and keeps +Y as close to `up` as it can. Where no such
// rotation is defined (a zero, huge or non-finite vector, or `forward` parallel to `up`) it is the
// identity rather than the NaN a plain look-at would give.
inline quaternion LookRotationSafe(const float3& forward, const float3& up) {
    const float forwardSq = glm::dot(forward, forward);
    const float upSq = glm::dot(up, up);
    const float3 f = forward / std::sqrt(forwardSq);
    const float3 u = up / std::sqrt(upSq);
    const float3 right = glm::cross(u, f);
    const float rightSq = glm::dot(right, right);
    // Both comparisons are false for NaN, so non-finite input is refused with the rest.
    const auto usable = [](float lengthSq) { return lengthSq > 1e-35f && lengthSq < 1e35f; };
    if (!usable(forwardSq) || !usable(upSq) || !usable(rightSq)) return Identity();
    glm::mat3 basis;
    basis[0] = right / std::sqrt(rightSq);
    basis[1] = glm::cross(f, basis[0]);
    basis[2] = f;
    return glm::quat_cast(basis);
}

// Translation * rotation * uniform scale.
inline float4x4 TRS(const float3& position, const quaternion& rotation, float scale) {
    float4x4 m = glm::mat4_cast(rotation);
    m[0] *= scale;
    m[1] *= scale;
    m[2] *= scale;
    m[3] = float4(position, 1.0f);
    return m;
}

// `v` scaled to length 1, or zero where it has no direction (instead of NaN).
inline float3 NormalizeSafe(const float3& v) {
    const float lengthSq = glm::dot(v, v);
    return lengthSq > 1e-35f && lengthSq < 1e35f ? v / std::sqrt(lengthSq) : float3(0.0f);
}

}  // namespace Math
}  // namespace Velmora
