// The local axis a capsule's length runs along.
#pragma once

#include <cstdint>

namespace Velmora::ScenePhysics {

enum class CapsuleDirection : uint8_t {
    X = 0,
    Y = 1,
    Z = 2,
};

}  // namespace Velmora::ScenePhysics
