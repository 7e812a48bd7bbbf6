// Math types of the engine. World space is left-handed, Y up, +Z forward; rotations are unit
// quaternions and matrices are column-major (GLM's layout).
#pragma once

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
