/*
 * Each function gives the current runner a setter, an end value and a duration, and all but
 * Typewrite a getter for the present value too. The lambdas hold the component by reference, so
 * SetTarget must name that same component: the tie is what ends the tween when the component is
 * destroyed.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velmora::Ui {

using Tweening::Tween;
using Tweening::TweenRunner;

Tween Fade(CanvasGroup& group, float to, float duration) {
    return TweenRunner::Current()
        .To([&group] { return group.GetAlpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, to, duration)
        .SetTarget(&group);
}

Tween Fade(Graphic& graphic, float to, float duration) {
    return TweenRunner::Current()
        .To([&graphic] { return graphic.GetColor().a; },
            [&graphic](float alpha) {
                // The colour is read afresh at each step, so red, green or blue changed by other
                // code during the fade is kept.
                float4 color = graphic.GetColor();
                color.a = alpha;
                graphic.SetColor(color);
            },
            to, duration)
        .SetTarget(&graphic);
}

// Drives alpha along with the other channels, so a Fade running on the same graphic writes to the
// same value.
Tween ColorTo(Graphic& graphic, float4 to, float duration) {
    return TweenRunner::Current()
        .To([&graphic] { return graphic.GetColor(); }, [&graphic](float4 color) { graphic.SetColor(color); }, to,
            duration)
        .SetTarget(&graphic);
}

Tween FillTo(Image& image, float to, float duration) {
    return TweenRunner::Current()
        .To([&image] { return image.GetFillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, to,
            duration)
        .SetTarget(&image);
}

Tween AnchorMove(RectTransform& rect, float2 to, float duration) {
    return TweenRunner::Current()
        .To([&rect] { return rect.GetAnchoredPosition(); }, [&rect](float2 at) { rect.SetAnchoredPosition(at); }, to,
            duration)
        .SetTarget(&rect);
}

// Without a getter the label's earlier text plays no part; each step replaces it with the part
// shown so far.
Tween Typewrite(Text& label, std::string text, float duration) {
    return TweenRunner::Current()
        .Typewrite([&label](const std::string& shown) { label.SetText(shown); }, std::move(text), duration)
        .SetTarget(&label);
}

}  // namespace Velmora::Ui
