// Tweens of interface properties on the current runner (Tweening::TweenRunner::Current()), each
// tied to its component: they end quietly when the component is destroyed, and
// TweenRunner::Kill(&component) ends them.
//
//   Ui::Fade(panelGroup, 1.0f, 0.3f).SetEase(Tweening::Ease::Linear);
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Velmora::Ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

Tweening::Tween Fade(CanvasGroup& group, float to, float duration);
// The graphic's colour alpha alone.
Tweening::Tween Fade(Graphic& graphic, float to, float duration);
Tweening::Tween ColorTo(Graphic& graphic, float4 to, float duration);
Tweening::Tween FillTo(Image& image, float to, float duration);
Tweening::Tween AnchorMove(RectTransform& rect, float2 to, float duration);
// Reveals `text` on the label over `duration`; rich-text tags stay whole.
Tweening::Tween Typewrite(Text& label, std::string text, float duration);

}  // namespace Velmora::Ui
