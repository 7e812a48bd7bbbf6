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

// The rotation that turns +Z onto `forward` with +Y as near `up` as it allows. Where no such
// rotation is defined (a zero or non-finite vector, or `forward` along `up`) it is the identity,
// never a NaN: callers aim from one point at another, and the two may coincide.
inline quaternion LookRotationSafe(const float3& forward, const float3& up) {
    const float forwardSq = glm::dot(forward, forward);
    const float upSq = glm::dot(up, up);
    if (!(forwardSq > 1e-35f && forwardSq < 1e35f && upSq > 1e-35f && upSq < 1e35f)) return Identity();
    const float3 f = forward / std::sqrt(forwardSq);
    const float3 side = glm::cross(up / std::sqrt(upSq), f);
    const float sideSq = glm::dot(side, side);
    if (!(sideSq > 1e-35f)) return Identity();
    glm::mat3 basis;
    basis[0] = side / std::sqrt(sideSq);
    basis[1] = glm::cross(f, basis[0]);
    basis[2] = f;
    return glm::normalize(glm::quat_cast(basis));
}

// `v` scaled to length 1, or zero where it has no direction (instead of NaN).
inline float3 NormalizeSafe(const float3& v) {
    const float lengthSq = glm::dot(v, v);
    return lengthSq > 1e-35f && lengthSq < 1e35f ? v / std::sqrt(lengthSq) : float3(0.0f);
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

}  // namespace Math
}  // namespace Velmora
