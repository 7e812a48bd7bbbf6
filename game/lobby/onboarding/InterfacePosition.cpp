/*
 * Reads and sets an element's pivot point in canvas units; the setter moves the element by the
 * difference from what the getter reports.
 */
#include "game/lobby/onboarding/InterfacePosition.h"

#include "engine/ui/RectTransform.h"

namespace Velmora::Onboarding {

float3 CanvasPosition(const Ui::RectTransform& rect) {
    const Ui::UiRect area = rect.CanvasRect();
    // A rect at (100, 50) of size (200, 80) with pivot (0.5, 0.5) gives (200, 90).
    const float2 pivot = area.Min() + rect.Pivot * area.Size();
    return {pivot.x, pivot.y, 0.0f};
}

void SetCanvasPosition(Ui::RectTransform& rect, const float3& position) {
    const float3 now = CanvasPosition(rect);
    const Ui::RectTransform* parent = rect.ParentRect();
    const float2 scale = parent ? parent->OwnFrame().Scale : float2(1.0f);
    // A zero scale would divide by zero below, so the element stays put.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // The anchored position counts in the parent's units: 30 canvas units under a parent of scale
    // 2 add 15.
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + (float2(position) - float2(now)) / scale);
}

}  // namespace Velmora::Onboarding
