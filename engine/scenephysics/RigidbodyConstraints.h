// Axes a Rigidbody may not move along or turn about, in world space. A frozen position axis keeps
// the coordinate the transform has; a frozen rotation axis gets no angular velocity about it, and
// with all three frozen the transform's rotation is kept exactly. Scene files name one value of
// the list registered for files (the single axes, FreezePosition, FreezeRotation, FreezeAll).
#pragma once

#include <cstdint>

namespace Velmora::ScenePhysics {

enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint8_t(a) | uint8_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint8_t(a) & uint8_t(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return RigidbodyConstraints(~uint8_t(a) & uint8_t(RigidbodyConstraints::FreezeAll));
}
// True when every axis of `axes` is frozen in `constraints`.
constexpr bool HasAll(RigidbodyConstraints constraints, RigidbodyConstraints axes) { return (constraints & axes) == axes; }

}  // namespace Velmora::ScenePhysics
