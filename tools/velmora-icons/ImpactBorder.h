// The frame the fight shows round the screen when the player is hit: white, opaque at the edges
// and fading to nothing towards the middle, for the image to tint red and fade in and out.
#pragma once

#include "tools/velmora-icons/Picture.h"

namespace Velmora::Icons {

constexpr const char* ImpactBorderName = "Feedback/ImpactBorder";
constexpr int ImpactBorderWidth = 480;
constexpr int ImpactBorderHeight = 270;

void DrawImpactBorder(Picture& picture);

}  // namespace Velmora::Icons
