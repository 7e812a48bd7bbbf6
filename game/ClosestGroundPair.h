// The smallest distance on the ground plane (x, z) between any two of a set of points, found
// through a grid in about linear time instead of by checking every pair; 0 for fewer than two.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Velmora {

float ClosestGroundPair(std::span<const float3> points);

}  // namespace Velmora
