/*
 * Finds the rectangle beside a graphic on its object and multiplies its colour by tint and group
 * alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Ui {

RectTransform* Graphic::Rect() const { return Owner().GetComponent<RectTransform>(); }

float4 Graphic::DrawColor(float groupAlpha) const {
    float4 color = Color * _tint;
    color.a *= groupAlpha;
    return color;
}

}  // namespace Velmora::Ui
