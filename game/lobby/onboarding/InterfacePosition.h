// An interface element's position as the onboarding moves it: its pivot point in canvas units
// (x, y; z is 0), whatever parents and anchors it has, so the hand, the highlight and the message
// can be put where another element is.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Ui {
class RectTransform;
}

namespace Velmora::Onboarding {

float3 CanvasPosition(const Ui::RectTransform& rect);
// Moves the element (through its anchored position) so that its pivot lies at `position`.
void SetCanvasPosition(Ui::RectTransform& rect, const float3& position);

}  // namespace Velmora::Onboarding
